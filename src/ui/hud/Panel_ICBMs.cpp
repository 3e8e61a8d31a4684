/*
 * Shows how many missiles are still without a target, and switches the map to aiming and back.
 * Whether the panel is opened is kept here, while the count is derived afresh from the nation at
 * each use and the mode is read from the map.
 */
#include "ui/hud/Panel_ICBMs.h"

#include "base/Lists.h"
#include "mapview/MapView.h"
#include "ui/Game.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {

Panel_ICBMs::Panel_ICBMs(Game& game) : View(game.GetInterface(), "hud/missiles"), game(game) {
  openBtn.Clicked = [this] { CloseOpen_Click(); };
  panelCloseBtn.Clicked = [this] { CloseOpen_Click(); };
  panelButton.Clicked = [this] { Red_Click(); };
}

void Panel_ICBMs::Show() {
  title.SetText(std::to_string(CountMissilesLeft()));
}

void Panel_ICBMs::ShowIfArmed() {
  const bool armed =
      CountMissilesLeft() > 0 && game.World().CountOwnedAndControlledProvinces(game.PlayedNation()) > 0;
  // While a target is being chosen, the close button is the only way back.
  SetActive(armed || game.Map().CurrentMapmode() == MapmodeKind::ICBM);
  Show();
}

void Panel_ICBMs::CloseOpen_Click() {
  SetOpened(!opened);
  // Opening ends here. The rest is for closing, which leaves the aiming mode and hides the panel
  // if no missile is left to aim.
  if (opened) return;
  game.Map().SwitchMapmode(MapmodeKind::Political, &game.PlayedNation());
  if (CountMissilesLeft() <= 0) SetActive(false);
}

// With 5 missiles and 2 targets set, 3 are left.
int Panel_ICBMs::CountMissilesLeft() const {
  const Nation& nation = game.PlayedNation();
  return nation.ICBMs - Count(nation.ICBMTargets);
}

void Panel_ICBMs::SetOpened(bool value) {
  opened = value;
  panelButton.SetActive(opened);
  panelCloseBtn.SetActive(opened);
  openBtn.SetInteractable(!opened);
}

void Panel_ICBMs::Red_Click() {
  game.Map().SwitchMapmode(MapmodeKind::ICBM, &game.PlayedNation(), /*showTooltip=*/true);
}

}  // namespace hexfront
