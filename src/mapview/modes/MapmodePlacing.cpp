/*
 * Turns finished divisions into corps on a province of the player's. Activation paints the land by
 * CanPlaceOn, and the click applies the same test for the nation the player controls at that
 * moment. An accepted click ends the mode and returns to the political map, even when no division
 * matched.
 */
#include "mapview/modes/MapmodePlacing.h"

#include "base/Lists.h"
#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "rules/military/Division.h"
#include "rules/military/MilitaryController.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Without the null check, land with neither owner nor controller would match a missing nation.
bool CanPlaceOn(const Province& province, const Nation* nation) {
  return nation && province.OwnedBy() == nation && province.ControlledBy() == nation;
}

}  // namespace

void MapmodePlacing::Activate(Nation* viewer) {
  Mapmode::Activate(viewer);
  for (const Province* province : world.Provinces()) {
    if (!province->IsWater())
      provinces.SetColor(*province, CanPlaceOn(*province, viewer) ? Eligible : Ineligible);
  }
  map.Panels().HideSidemenu();
  ClearForChoosing();
  PlaceAllMode = false;
}

void MapmodePlacing::OnProvinceClick(Province& clicked) {
  Nation* player = world.Player().Controlling();
  if (!CanPlaceOn(clicked, player)) return;
  // Walks a snapshot, because divisions are taken from the list inside the loop.
  for (const Ref<Division>& division : Snapshot(player->Production.PlacableDivisions)) {
    if (PlaceAllMode || division.Get() == DivisionToPlace.Get()) {
      world.Military().PlaceNewCorps(player->Production.TakePlacableDivision(*division), clicked);
    }
  }
  map.SwitchMapmode(MapmodeKind::Political, player);
  world.Interface().ShowNationPanel();
}

std::string MapmodePlacing::Tooltip() const {
  return map.Parts().Style.TooltipPlacing;
}

}  // namespace hexfront
