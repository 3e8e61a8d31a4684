#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Ref.h"
#include "mapview/effects/BattleParticles.h"
#include "world/Listeners.h"

namespace hexfront {

class ProvinceViews;
struct MapPicture;

// All that burns, blinks and fades on the map: battles, missile targets and strikes, and the symbols that
// rise where a corps surrendered or died.
class MapEffects {
public:
  // Particles move in ticks, which halves the frames that a waiting game has to rasterise.
  static constexpr float TickTime = 1.0f / 30;

  struct BattleEffect {
    Ref<const Battle> Fight;
    BattleParticles Emitter;
  };
  struct FieldSymbol {
    const MapPicture* Sprite = nullptr;
    Vec2 Position;
    float Way = 0;
  };
  struct ICBMIcon {
    Vec2 Position;
    Color StartColor;
    Pulse Transparency;
  };

  MapEffects(const MapStyle& style, Random& random) : style(style), random(random) {}

  void CreateParticleEmitters(const Battle& battle);
  // Each province burns for one battle, and a fogged one for none; every attack keeps its arrow.
  void ManageEmitters(const ProvinceViews& provinces);
  void CreateFieldSymbol(FieldSymbolKind kind, Vec2 position);
  void CreateICBMIcon(const Province& target, Color color);
  void CreateMissileEffect(const Province& target);
  // The targets' markers and the last round's strikes.
  void ClearMissileEffects();

  const std::vector<BattleEffect>& Battles() const { return battles; }
  const std::vector<FieldSymbol>& FieldSymbols() const { return fieldSymbols; }
  const std::vector<ICBMIcon>& ICBMIcons() const { return icbmIcons; }
  const std::vector<ParticleEffect>& Strikes() const { return strikes; }

  void Tick();
  void Advance(float frameTime);

  void DrawBattles(const MapPainter& painter, EffectLayer layer) const;
  void DrawBattleArrows(const MapPainter& painter) const;
  void DrawStrikes(const MapPainter& painter, EffectLayer layer) const;
  // The missiles' targets and the field symbols.
  void DrawMarkers(const MapPainter& painter) const;

private:
  void RemoveEndedBattles();
  float StrikeLightAt(float age);

  const MapStyle& style;
  Random& random;
  std::vector<BattleEffect> battles;
  std::vector<FieldSymbol> fieldSymbols;
  std::vector<ICBMIcon> icbmIcons;
  std::vector<ParticleEffect> strikes;
};

}  // namespace hexfront
