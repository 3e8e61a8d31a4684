/*
 * Lays out the panels over the map and connects their buttons to popups and game actions. The
 * constructor fills the named places of the layout, binds the handlers and hands the map its link
 * to the panels. From then on OnFrame polls the round number and the locks, so no other code has
 * to report a popup opening or closing. Handlers ask for the played nation when they run, because
 * it can change during a match.
 */
#include "ui/hud/Can_Game_UI_Code.h"

#include <fmt/format.h>

#include "mapview/MapView.h"
#include "ui/Game.h"
#include "ui/hud/Panel_Controlmenu.h"
#include "ui/hud/Panel_ICBMs.h"
#include "ui/hud/Panel_Mapmode_Code.h"
#include "ui/hud/Panel_Nation_Code.h"
#include "ui/hud/Panel_News.h"
#include "ui/hud/Panel_Requests.h"
#include "ui/hud/Panel_Sidemenu_Code.h"
#include "ui/popups/Can_Popups_Code.h"
#include "ui/popups/PopupYesNo.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {

// The base class loads the layout first, which is why the members can already look up their
// widgets by name. Panels made here must not call game.Hud() yet, as the match stores the display
// only once this constructor is done.
Can_Game_UI_Code::Can_Game_UI_Code(Game& game)
    : View(game.GetInterface(), "hud/display"),
      game(game),
      icbms(Get("missiles-place").Create<Panel_ICBMs>(game)),
      requests(Get("requests-place").Create<Panel_Requests>(game)),
      news(Get("news-place").Create<Panel_News>(GetInterface())),
      nationPanel(Get("nation-place").Create<Panel_Nation_Code>(game)),
      sidemenu(Get("sidemenu-place").Create<Panel_Sidemenu_Code>(game)),
      mapmodePanel(Get("mapmode-place").Create<Panel_Mapmode_Code>(game)),
      controlmenu(Get("controlmenu-place").Create<Panel_Controlmenu>(GetInterface())),
      mapPanels(game) {
  BindButtons();
  Get("take-control").SetActive(game.World().Data().Debug_Mode);
  // The map now points to a member of this display, and Match::End takes that pointer back.
  game.Map().SetPanels(&mapPanels);
}

void Can_Game_UI_Code::OnlyShowNationPanel() {
  // The two widgets trade places: one is shown exactly while the other is hidden.
  overMap.SetActive(false);
  besideMenu.SetActive(true);
}

void Can_Game_UI_Code::ActivateEverything() {
  overMap.SetActive(true);
  besideMenu.SetActive(false);
  // The nation's points and money may have changed while a menu covered the map.
  UpdateBadges();
}

void Can_Game_UI_Code::SetMapControlsAvailable(bool available) {
  dock.SetActive(available);
  // This also acts as a lock: UpdateMenuButton reads the panel's active state in each frame, and
  // while it is off the menu button is disabled and the control menu hidden.
  mapmodePanel.SetActive(available);
}

void Can_Game_UI_Code::UpdateBadges() {
  Get("industry-badge").SetActive(LacksIndustryPoints(game.PlayedNation()));
  Get("research-badge").SetActive(LacksResearchMoney(game.PlayedNation()));
}

void Can_Game_UI_Code::OnFrame(float /*frameTime*/) {
  UpdateRoundPanel();
  UpdateMenuButton();
}

void Can_Game_UI_Code::BindButtons() {
  nationPanel.MenuButton().Clicked = [this] { Btn_Menu_Click(); };
  Get<Button>("open-industry").Clicked = [this] { Btn_Industry_Click(); };
  Get<Button>("open-production").Clicked = [this] { Btn_Production_Click(); };
  Get<Button>("open-research").Clicked = [this] { Btn_Research_Click(); };
  Get<Button>("open-market").Clicked = [this] { Btn_Trade_Click(); };
  // The nation is looked up at the click, not at binding, so it is right after Btn_Control_Click
  // too.
  Get<Button>("open-diplomacy").Clicked = [this] { Btn_Diplomacy_Click(&game.PlayedNation()); };
  Get<Button>("open-orders").Clicked = [this] { Btn_Command_Click(); };
  Get<Button>("take-control").Clicked = [this] { Btn_Control_Click(); };
  // These buttons are sought within the control menu. Its two warnings open the same popups as the
  // dock's industry and research buttons.
  controlmenu.Get<Button>("industry-warning").Clicked = [this] { Btn_Industry_Click(); };
  controlmenu.Get<Button>("research-warning").Clicked = [this] { Btn_Research_Click(); };
  controlmenu.Get<Button>("open-statistics").Clicked = [this] { Btn_Stats_Click(); };
  controlmenu.Get<Button>("save-and-quit").Clicked = [this] { Btn_Exit_Click(); };
  controlmenu.Get<Button>("surrender").Clicked = [this] { Btn_Surr_Click(); };
}

void Can_Game_UI_Code::UpdateRoundPanel() {
  textRound.SetText(fmt::format("Round {}", game.World().Round));
}

void Can_Game_UI_Code::UpdateMenuButton() {
  // With an ordinary popup open this is false: the control menu closes and the dock and menu
  // buttons are disabled, but the menu button stays visible. Only a fullscreen popup removes it.
  const bool unlocked = mapmodePanel.IsActive() && !game.Popups().HasActivePopups();
  // Hidden before IsActive is read below, so the menu button does not stay selected for a closed
  // menu. The loop then treats each shown child of the dock as a Button, so no other kind of
  // widget belongs there.
  if (!unlocked) controlmenu.Hide();
  // A popup takes every tap, so the buttons beneath it look as locked as they are.
  for (Widget* button : dock.ShownChildren()) button->As<Button>().SetInteractable(unlocked);

  Button& menuButton = nationPanel.MenuButton();
  menuButton.SetInteractable(unlocked);
  menuButton.SetSelected(controlmenu.IsActive());
  menuButton.SetActive(!game.Popups().HasActiveFullscreenPopup());
}

void Can_Game_UI_Code::Btn_Menu_Click() {
  if (controlmenu.IsActive()) {
    controlmenu.Hide();
  } else {
    controlmenu.Show(game.PlayedNation());
  }
}

void Can_Game_UI_Code::Btn_Industry_Click() {
  game.Popups().CreatePopupIndustry(game.PlayedNation());
}

void Can_Game_UI_Code::Btn_Production_Click() {
  game.Popups().CreatePopupProduction(game.PlayedNation());
}

void Can_Game_UI_Code::Btn_Research_Click() {
  game.Popups().CreatePopupResearch(game.PlayedNation());
}

void Can_Game_UI_Code::Btn_Trade_Click() {
  game.Popups().CreatePopupMarket(game.PlayedNation());
}

// The display's own button passes the played nation, while other callers can open the popup on a
// different one.
void Can_Game_UI_Code::Btn_Diplomacy_Click(Nation* preselected) {
  game.Popups().CreatePopupDiplomacy(preselected);
}

void Can_Game_UI_Code::Btn_Command_Click() {
  game.Popups().CreatePopupCommand();
}

void Can_Game_UI_Code::Btn_Stats_Click() {
  game.Popups().CreatePopupStats(/*globalMode=*/false, /*quitAfterClosed=*/false);
}

void Can_Game_UI_Code::Btn_Exit_Click() {
  PopupYesNo& question = game.Popups().CreatePopupYesNo(
      "Save & quit", "Do you really want to quit the current game?\nYour progress will be saved.");
  // Captures the game and not this display, which goes with the match that GoBackToMainMenu ends.
  // If saving fails, the match goes on under the popup that Save has opened.
  question.YesClicked = [&game = game] {
    if (game.Save()) game.GetLoader().GoBackToMainMenu();
  };
}

void Can_Game_UI_Code::Btn_Surr_Click() {
  PopupYesNo& question = game.Popups().CreatePopupYesNo(
      "Surrender", "Do you really want to surrender?\nThis will end the current game without any savegame.");
  question.YesClicked = [&game = game] {
    // Leads out through the statistics, just as a won or lost game does, and saves nothing.
    game.Popups().CreatePopupStats(/*globalMode=*/true, /*quitAfterClosed=*/true);
  };
}

void Can_Game_UI_Code::Btn_Control_Click() {
  const Province* selected = game.Map().SelectedProvince();
  // Without a selected province, or with one that nobody owns, the click does nothing.
  if (!selected || !selected->OwnedBy()) return;

  Nation& nation = *selected->OwnedBy();
  // The old nation goes to the AI before the switch, as PlayedNation would name the new one
  // afterwards. If both are the same nation, the later SetAI(false) wins and it stays with the
  // player.
  game.PlayedNation().SetAI(true);
  game.World().Player().SetControlling(&nation);
  nation.SetAI(false);
  nation.UpdateNationalResources();
  // The entries were meant for the nation played until now.
  requests.Clear();
  nationPanel.Show(nation);
  game.Map().UpdateCurrentMapmode(&nation);
}

}  // namespace hexfront
