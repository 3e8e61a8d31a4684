/*
 * Switches between the two tabs for one remembered province. Both tabs are created once and stay
 * alive; Open decides which is active, and then the tab's own Show fills it. The locks of the tab
 * buttons are renewed in every frame, because popups and corps can come and go while the menu is
 * open.
 */
#include "ui/hud/Panel_Sidemenu_Code.h"

#include "mapview/MapView.h"
#include "ui/Game.h"
#include "ui/hud/Panel_Corps_Code.h"
#include "ui/hud/Panel_Province_Code.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {

Panel_Sidemenu_Code::Panel_Sidemenu_Code(Game& game)
    : View(game.GetInterface(), "hud/sidemenu"),
      game(game),
      provinceTab(Get("tab-place").Create<Panel_Province_Code>(game)),
      corpsTab(Get("tab-place").Create<Panel_Corps_Code>(game)) {
  btnViewProvince.Clicked = [this] { Btn_Province_Click(); };
  btnViewCorps.Clicked = [this] { Btn_Corps_Click(); };
}

void Panel_Sidemenu_Code::ShowProvince(Province& province) {
  Open(province, provinceTab);
  provinceTab.Show(province);
}

void Panel_Sidemenu_Code::ShowCorps(Province& province) {
  Open(province, corpsTab);
  corpsTab.Show(province, /*checkAutoSelect=*/true);
}

// A tab that would have nothing to show is locked.
void Panel_Sidemenu_Code::UpdateTabLocks() {
  const bool unlocked = !game.Popups().HasActivePopups();
  const bool hasCorps = lastShown->CountCorpsOf(game.PlayedNation()) > 0;
  btnViewProvince.SetInteractable(unlocked && !lastShown->IsWater());
  // The button of the open corps tab does not lock when the last corps leaves the province.
  btnViewCorps.SetInteractable(unlocked && (hasCorps || corpsTab.IsActive()));
}

void Panel_Sidemenu_Code::Open(Province& province, const Widget& tab) {
  // Set first, because UpdateTabLocks reads it. The tabs are switched before the buttons for a
  // like reason, as their look follows from which tab is active.
  lastShown = &province;
  SetActive(true);
  provinceTab.SetActive(&tab == &provinceTab);
  corpsTab.SetActive(&tab == &corpsTab);
  btnViewProvince.SetSelected(provinceTab.IsActive());
  btnViewCorps.SetSelected(corpsTab.IsActive());
  UpdateTabLocks();
}

void Panel_Sidemenu_Code::Btn_Province_Click() {
  ShowProvince(*lastShown);
  // The selection belongs to the corps and would outlast the tab, so it is dropped here together
  // with its waypoints.
  game.World().Player().DeselectCorps();
  game.Map().RemoveAllWaypoints(/*destroyImmediately=*/false);
}

void Panel_Sidemenu_Code::Btn_Corps_Click() {
  // Without this check, a tap on the open tab with auto-select on would run the Select All toggle
  // again and could deselect the corps.
  if (!corpsTab.IsActive()) ShowCorps(*lastShown);
}

}  // namespace hexfront
