#include "world/FogOfWar.h"

#include <algorithm>

#include "rules/diplomacy/Sides.h"
#include "rules/military/Corps.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"
#include "world/WorldSettings.h"

namespace hexfront {
namespace {

bool IsWatchedBy(const Nation& view, const Province& province) {
  return OnSameSide(view, province.ControlledBy()) || province.CountCorpsOf(view) > 0;
}

bool HasAlliedFleet(const Nation& view, const Province& province) {
  const auto isAllied = [&](const Corps* corps) { return Allied(view, corps->OwnedBy()); };
  return province.IsWater() && std::ranges::any_of(province.GetCorps(), isAllied);
}

}  // namespace

std::vector<bool> FindProvincesInSight(const WorldController& world, const Nation& view) {
  std::vector<bool> inSight(world.Provinces().size());
  for (const Province* province : world.Provinces()) {
    const bool watched = IsWatchedBy(view, *province);
    if (!watched && !HasAlliedFleet(view, *province)) continue;
    inSight[province->Index()] = true;
    for (const Province* neighbour : province->Neighbours) {
      if (watched || neighbour->IsWater() || neighbour->ControlledBy()) inSight[neighbour->Index()] = true;
    }
  }
  return inSight;
}

// The fog first falls on all that is clear but the nation's own land, and then lifts from what it sees: so
// a province is passed over unless it stays fogged or is the nation's own land that stays clear.
void DrawFogOfWarForPlayer(WorldController& world) {
  const Nation* view = world.Player().Controlling();
  if (!view || !world.Settings().FogOfWar) return;
  const std::vector<bool> inSight = FindProvincesInSight(world, *view);
  for (Province* province : world.Provinces()) {
    const bool wasFogged = province->Fogged;
    province->Fogged = !inSight[province->Index()];
    const bool ownLand = !province->IsWater() && province->ControlledBy() == view;
    if ((wasFogged && province->Fogged) || (ownLand && !wasFogged)) continue;
    world.Map().UpdateColor(*province);
    province->UpdateArmySymbol();
  }
}

}  // namespace hexfront
