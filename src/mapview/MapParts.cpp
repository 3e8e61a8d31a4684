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

// The numbers of divisions matter most in a battle, so its smoke and arrows stay beneath them.
void MapParts::DrawAboveGround(const MapPainter& painter) {
  Effects.DrawBattles(painter, EffectLayer::Ground);
  Effects.DrawStrikes(painter, EffectLayer::Ground);
  const std::vector<ArmySymbols::Shown> symbols = Armies.SeenBy(painter);
  for (const auto& [symbol, position] : symbols) symbol->DrawPlate(painter, Style.Army, position);
  Effects.DrawBattles(painter, EffectLayer::Air);
  Effects.DrawBattleArrows(painter);
  Paths.Draw(painter, Style);
  for (const auto& [symbol, position] : symbols) symbol->DrawBadge(painter, Style.Army, position);
  Effects.DrawStrikes(painter, EffectLayer::Air);
  Effects.DrawMarkers(painter);
}

}  // namespace hexfront
