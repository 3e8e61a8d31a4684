#include "ui/menus/army/PopupSplitCorps.h"

#include "base/Lists.h"
#include "base/Numbers.h"
#include "mapview/MapView.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "ui/Game.h"
#include "ui/hud/Can_Game_UI_Code.h"
#include "ui/hud/Figures.h"
#include "ui/hud/Panel_Corps_Code.h"
#include "ui/hud/Panel_Sidemenu_Code.h"
#include "world/WorldController.h"

namespace hexfront {

PopupSplitCorps::PopupSplitCorps(Game& game) : PopupGeneral(game, "menus/army/split-corps") {
  Get<Button>("confirm-split").Clicked = [this] { Btn_Split_Click(); };
  Get<Button>("cancel").Clicked = [this] { Btn_Cancel_Click(); };
}

void PopupSplitCorps::Show(Corps& shown) {
  corps = &shown;
  for (const auto& division : shown.Divisions) listCurrentCorps.Entries.push_back({division.get()});
  ShowSides();
}

void PopupSplitCorps::ShowSides() {
  ShowSide(listCurrentCorps);
  ShowSide(listNewCorps);
}

void PopupSplitCorps::ShowSide(Side& side) {
  const int count = Count(side.Entries);
  float organisation = 0;
  for (const DivisionListEntry& entry : side.Entries) organisation += entry.LinkedDivision->Organisation;
  side.Panel.Get<Label>("count").SetText(Counted(count, "division"));
  side.Panel.Get<Label>("organisation").SetText("Organisation " + FixedText(organisation, 0));
  side.Panel.Get("empty").SetActive(count == 0);

  auto& list = side.Panel.Get<List>("divisions");
  list.SetActive(count > 0);
  list.Show(count, [this, &side](Widget& row, int index) {
    side.Entries[index].ShowIn(row);
    row.As<Button>().Clicked = [this, &side, index] { EntryClick(side, index); };
  });
}

void PopupSplitCorps::EntryClick(Side& from, int index) {
  // Two taps within one frame can reach a row that has just lost its division.
  if (index >= Count(from.Entries)) return;
  Side& to = &from == &listCurrentCorps ? listNewCorps : listCurrentCorps;
  to.Entries.push_back(from.Entries[index]);
  from.Entries.erase(from.Entries.begin() + index);
  ShowSides();
  to.Panel.Get<List>("divisions").ScrollTo(Count(to.Entries) - 1);
}

void PopupSplitCorps::Btn_Split_Click() {
  // The corps is deselected first, because a split that takes every division deletes it.
  corps->Selected = false;
  game.Map().RemoveWaypoints(*corps, /*destroyImmediately=*/false);

  std::vector<Division*> leaving;
  leaving.reserve(listNewCorps.Entries.size());
  for (const DivisionListEntry& entry : listNewCorps.Entries) leaving.push_back(entry.LinkedDivision);
  game.World().Military().SplitCorps(leaving);
  game.Hud().Sidemenu().CorpsTab().UpdateData();
  Close();
}

}  // namespace hexfront
