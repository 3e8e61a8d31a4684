#include "mapview/MapParts.h"

#include "rules/military/MilitaryController.h"
#include "world/GameData.h"
#include "world/WorldController.h"

namespace hexfront {

// The seed is the same whenever a game is continued, and so its trees stand where they stood.
MapParts::MapParts(WorldController& world, Graphics& graphics)
    : World(world),
      Style(MapStyle::Load(world.Data().Folder / "mapview.xml", graphics)),
      Chance(world.Provinces().size()),
      Provinces(world, Style, Chance),
      Armies(world, Provinces, Style.Army, graphics),
      Paths(world),
      Effects(Style, Chance) {
  for (const auto& battle : world.Military().Battles()) Effects.CreateParticleEmitters(*battle);
}

void MapParts::Advance(float frameTime) {
  Provinces.Advance(frameTime);
  Paths.Advance(frameTime);
  Effects.Advance(frameTime);
}

void MapParts::DrawAboveGround(const MapPainter& painter) {
  Effects.Draw(painter, EffectLayer::Ground);
  Armies.Draw(painter);
  Paths.Draw(painter, Style);
  Effects.Draw(painter, EffectLayer::Air);
}

}  // namespace hexfront
