/*
 * Forwards each message of the world either to the popups or to a panel of the heads-up display.
 * The panel calls need a display, so Match installs this listener only after making one and
 * removes it when the match ends.
 */
#include "ui/WorldLink.h"

#include "ui/Game.h"
#include "ui/hud/Can_Game_UI_Code.h"
#include "ui/hud/Panel_Corps_Code.h"
#include "ui/hud/Panel_Nation_Code.h"
#include "ui/hud/Panel_News.h"
#include "ui/hud/Panel_Province_Code.h"
#include "ui/hud/Panel_Requests.h"
#include "ui/hud/Panel_Sidemenu_Code.h"
#include "ui/popups/Can_Popups_Code.h"

namespace hexfront {

void WorldLink::ShowInfo(const std::string& title, const std::string& content, const Nations& nations) {
  game.Popups().CreatePopupInfo(title, content, false, nations);
}

void WorldLink::ShowInfoLater(const std::string& title, const std::string& content, const Nations& nations) {
  // Differs from ShowInfo only in the true, which holds the popup back until EnableHiddenPopups.
  game.Popups().CreatePopupInfo(title, content, true, nations);
}

void WorldLink::EnableHiddenPopups() {
  game.Popups().EnableHiddenPopups();
}

void WorldLink::CreateNews(const std::string& content, const Nations& nations) {
  game.Hud().News().CreateNews(content, nations);
}

void WorldLink::CreatePopupAdvice(HelpAdvice& advice, const std::string& title) {
  game.Popups().CreatePopupAdvice(advice, title);
}

void WorldLink::CreatePopupRequest(const Message& message) {
  game.Popups().CreatePopupRequest(message);
}

void WorldLink::CreateRequestEntry(const Message& message) {
  game.Hud().Requests().CreateEntry(message);
}

void WorldLink::ShowNationPanel() {
  // Shows the figures as they stand, whereas Game::RefreshNationPanel recomputes them first.
  game.Hud().NationPanel().Show(game.PlayedNation());
}

void WorldLink::UpdateSidePanels() {
  game.Hud().Sidemenu().ProvinceTab().UpdateData();
  ShowCorpsPanelAgain();
}

void WorldLink::ShowCorpsPanelAgain() {
  // Refreshes the data of the corps tab and leaves the province tab alone.
  game.Hud().Sidemenu().CorpsTab().UpdateData();
}

}  // namespace hexfront
