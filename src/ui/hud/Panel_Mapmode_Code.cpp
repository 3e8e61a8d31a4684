/*
 * Switches the map between its modes and ends the round. The clicks pass the change on to the map
 * or the game, and OnFrame derives the look of the buttons from the state it finds there. The
 * resources view is the exception, as its flag is kept in this panel.
 */
#include "ui/hud/Panel_Mapmode_Code.h"

#include "mapview/MapView.h"
#include "ui/Game.h"
#include "ui/hud/Can_Game_UI_Code.h"
#include "ui/hud/Panel_Nation_Code.h"
#include "ui/hud/Panel_News.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/WorldController.h"

namespace hexfront {

Panel_Mapmode_Code::Panel_Mapmode_Code(Game& game) : View(game.GetInterface(), "hud/mapmodes"), game(game) {
  politicMapButton.Clicked = [this] { Btn_PoliticalMap_Click(); };
  diplomacyMapButton.Clicked = [this] { Btn_DiplomacyMap_Click(); };
  resourcesMapButton.Clicked = [this] { Btn_ResourcesMap_Click(); };
  turnButton.Clicked = [this] { Btn_Turn_Click(); };
}

void Panel_Mapmode_Code::OnFrame(float /*frameTime*/) {
  const MapmodeKind mapmode = game.Map().CurrentMapmode();
  politicMapButton.SetSelected(mapmode == MapmodeKind::Political);
  diplomacyMapButton.SetSelected(mapmode == MapmodeKind::Diplomacy);
  // This view is a flag beside the map mode, so its button can be lit together with one of the
  // other two.
  resourcesMapButton.SetSelected(ecoViewOn);

  const bool unlocked = !game.Popups().HasActivePopups();
  for (Button* button : {&politicMapButton, &diplomacyMapButton, &resourcesMapButton}) {
    button->SetInteractable(unlocked);
  }
  turnButton.SetInteractable(unlocked && !game.World().IsCalculating);
}

void Panel_Mapmode_Code::Btn_PoliticalMap_Click() {
  game.Map().SwitchMapmode(MapmodeKind::Political, &game.PlayedNation());
}

void Panel_Mapmode_Code::Btn_DiplomacyMap_Click() {
  game.Map().SwitchMapmode(MapmodeKind::Diplomacy, &game.PlayedNation(), /*showTooltip=*/true);
}

void Panel_Mapmode_Code::Btn_ResourcesMap_Click() {
  ecoViewOn = !ecoViewOn;
  game.Map().SwitchEcoView(ecoViewOn);
}

void Panel_Mapmode_Code::Btn_Turn_Click() {
  // Locked at once, since OnFrame would do it only in a later frame. The old news goes before the
  // round starts, so that messages created by the round are not deleted with it.
  turnButton.SetInteractable(false);
  game.Hud().News().DeleteAllNews();
  game.DoNextRound();
  game.Hud().NationPanel().Show(game.PlayedNation());
}

}  // namespace hexfront
