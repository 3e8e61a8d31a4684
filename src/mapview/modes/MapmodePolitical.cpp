#include "mapview/modes/MapmodePolitical.h"

#include <algorithm>

#include "mapview/MapView.h"
#include "mapview/ground/ProvinceViews.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {

void MapmodePolitical::Activate(Nation* viewer) {
  Mapmode::Activate(viewer);
  for (const Province* province : world.Provinces()) provinces.UpdateColor(*province);
  map.Panels().SetMapControlsAvailable(true);
}

namespace {

bool CanMarch(const Corps* corps) {
  return !corps->Surrendered && corps->GetOrg() > 0;
}

}  // namespace

// A corps without organisation stays selected when the others march, and may since have retreated out of the
// side menu's sight. Were the taps orders for it alone, they would do nothing, and the map would answer no
// tap until the player happened to deselect it through the province tab; so they open the tapped province.
void MapmodePolitical::OnProvinceClick(Province& clicked) {
  if (!map.Panels().IsHudShown()) return;
  const std::vector<Corps*> selected = world.Player().GetSelectedCorps();
  if (std::ranges::none_of(selected, CanMarch)) {
    SelectProvince(clicked);
  } else {
    SendCorps(selected, clicked);
  }
}

void MapmodePolitical::SelectProvince(Province& clicked) {
  if (provinces.Selected() == &clicked) {
    provinces.Select(nullptr);
    map.Panels().HideSidemenu();
    return;
  }
  provinces.Select(&clicked);
  const Nation* player = world.Player().Controlling();
  if (player && clicked.CountCorpsOf(*player) > 0) {
    map.Panels().ShowCorps(clicked);
  } else if (clicked.IsWater()) {
    map.Panels().HideSidemenu();
  } else {
    map.Panels().ShowProvince(clicked);
  }
}

void MapmodePolitical::SendCorps(const std::vector<Corps*>& selected, Province& target) {
  for (Corps* corps : selected) {
    if (!CanMarch(corps)) continue;
    world.Military().GiveOrderMove(*corps, target);
    corps->Selected = false;
    map.CreateWaypoints(*corps, true);
    map.Panels().MarkCorpsEntriesAsDirty();
  }
  map.RemoveAllWaypoints(false);
}

}  // namespace hexfront
