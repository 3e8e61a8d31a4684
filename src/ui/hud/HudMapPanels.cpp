/*
 * Forwards the map's requests to the panels, popups and tooltips. It is built inside the display's
 * constructor, before game.Hud() can be used, so it keeps the game and looks the display up at
 * each call.
 */
#include "ui/hud/HudMapPanels.h"

#include "ui/Game.h"
#include "ui/hud/Can_Game_UI_Code.h"
#include "ui/hud/Can_Tooltips.h"
#include "ui/hud/Panel_Corps_Code.h"
#include "ui/hud/Panel_ICBMs.h"
#include "ui/hud/Panel_Sidemenu_Code.h"
#include "ui/popups/Can_Popups_Code.h"

namespace hexfront {

bool HudMapPanels::HasActivePopups() const {
  return game.Popups().HasActivePopups();
}

void HudMapPanels::ShowProvince(Province& province) {
  game.Hud().Sidemenu().ShowProvince(province);
}

void HudMapPanels::ShowCorps(Province& province) {
  game.Hud().Sidemenu().ShowCorps(province);
}

void HudMapPanels::HideSidemenu() {
  game.Hud().Sidemenu().Hide();
}

void HudMapPanels::MarkCorpsEntriesAsDirty() {
  // Only marks the rows; they refill in their next frame, however often the map asks before then.
  game.Hud().Sidemenu().CorpsTab().MarkEntriesAsDirty();
}

void HudMapPanels::SetMapControlsAvailable(bool available) {
  game.Hud().SetMapControlsAvailable(available);
}

void HudMapPanels::ShowModeTooltip(const std::string& text) {
  // Goes to the tooltip layer, which belongs to the game and not to the display.
  game.Tooltips().ShowHint(text);
}

void HudMapPanels::ShowICBMs() {
  game.Hud().ICBMs().Show();
}

void HudMapPanels::CloseICBMs() {
  game.Hud().ICBMs().CloseOpen_Click();
}

}  // namespace hexfront
