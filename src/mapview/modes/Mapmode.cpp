#include "mapview/modes/Mapmode.h"

#include <algorithm>

#include "mapview/MapParts.h"
#include "mapview/MapView.h"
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

// By Province::Index. An ally's fleet reports the sea and the foreign shores around it, but not land that
// nobody holds.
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

}  // namespace

Mapmode::Mapmode(MapView& map) : map(map), world(map.Parts().World), provinces(map.Parts().Provinces) {}

void Mapmode::Activate(Nation* viewer) {
  ActivateFogOfWar(viewer);
  provinces.SetPlanesBare(false);
}

void Mapmode::ClearForChoosing() {
  map.Panels().SetMapControlsAvailable(false);
  world.Player().DeselectCorps();
  map.RemoveAllWaypoints(false);
}

void Mapmode::ActivateFogOfWar(const Nation* view) {
  if (!view || !world.Settings().FogOfWar) return;
  const std::vector<bool> inSight = FindProvincesInSight(world, *view);
  for (const Province* province : world.Provinces()) {
    const bool fogged = !inSight[province->Index()];
    if (fogged && provinces[*province].Fogged) continue;
    provinces.SetFogged(*province, fogged);
    provinces.UpdateColor(*province);
    map.Parts().Armies.UpdateArmySymbol(*province);
  }
  map.Parts().Effects.ManageEmitters(provinces);
}

}  // namespace hexfront
