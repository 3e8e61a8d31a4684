/*
 * Takes the map off the screen while a menu is open and restores it afterwards. The constructor
 * narrows the HUD and switches the map off, and OnClose undoes both.
 */
#include "ui/menus/FullscreenMenu.h"

#include "mapview/MapView.h"
#include "platform/input/Input.h"
#include "platform/window/Application.h"
#include "ui/Game.h"
#include "ui/hud/Can_Game_UI_Code.h"
#include "ui/hud/Can_Tooltips.h"
#include "ui/hud/Panel_Controlmenu.h"

namespace hexfront {

FullscreenMenu::FullscreenMenu(Game& game, std::string_view layout, const char* helpText)
    : PopupGeneral(game, layout, {.FullscreenPopup = true, .Dimming = false}), helpText(helpText) {
  Get<Button>("help").Clicked = [this] { Help_Click(); };
  Get<Button>("close").Clicked = [this] { Close_Click(); };
  game.Hud().OnlyShowNationPanel();
  game.Map().SetActive(false);
}

void FullscreenMenu::OnFrame(float /*frameTime*/) {
  // Escape takes the same path as the close button, so the map mode and the nation panel are
  // refreshed either way.
  if (game.GetApplication().GetInput().WasKeyPressed(Key::Escape)) Close_Click();
}

void FullscreenMenu::Help_Click() {
  game.Tooltips().ShowHelp(helpText);
}

void FullscreenMenu::Close_Click() {
  game.Map().UpdateCurrentMapmode(&game.PlayedNation());
  game.Hud().Controlmenu().Hide();
  game.RefreshNationPanel();
  Close();
}

void FullscreenMenu::OnClose() {
  // Help opened from this menu could otherwise stay behind over the map.
  game.Tooltips().Clear();
  game.Map().SetActive(true);
  game.Hud().ActivateEverything();
}

}  // namespace hexfront
