/*
 * Holds what the map modes share: activation lays the viewer's fog and political colours over the
 * provinces, on which a derived mode then puts its own colours.
 */
#include "mapview/modes/Mapmode.h"

#include <vector>

#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "world/FogOfWar.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"
#include "world/WorldSettings.h"

namespace hexfront {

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
  // Without a viewer or with fog turned off, colours stay as they are.
  if (!view || !world.Settings().FogOfWar) return;
  const std::vector<bool> inSight = FindProvincesInSight(world, *view);
  for (const Province* province : world.Provinces()) {
    const bool fogged = !inSight[province->Index()];
    // Provinces in sight are always recoloured, even if their fog did not change.
    if (fogged && provinces[*province].Fogged) continue;
    // UpdateColor reads the fog, so the flag is set first.
    provinces.SetFogged(*province, fogged);
    provinces.UpdateColor(*province);
    map.Parts().Armies.UpdateArmySymbol(*province);
  }
}

}  // namespace hexfront
