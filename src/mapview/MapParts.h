#pragma once

#include "base/Random.h"
#include "mapview/MapStyle.h"
#include "mapview/effects/MapEffects.h"
#include "mapview/ground/ProvinceViews.h"
#include "mapview/symbols/ArmySymbols.h"
#include "mapview/symbols/Waypoints.h"

namespace hexfront {

// Everything that is drawn of one world. Its chance comes from a stream of its own, so showing a game never
// changes it.
struct MapParts {
  MapParts(WorldController& world, Graphics& graphics);

  void Advance(float frameTime);
  void DrawAboveGround(const MapPainter& painter);

  WorldController& World;
  const MapStyle Style;
  Random Chance;
  ProvinceViews Provinces;
  ArmySymbols Armies;
  Waypoints Paths;
  MapEffects Effects;
};

}  // namespace hexfront
