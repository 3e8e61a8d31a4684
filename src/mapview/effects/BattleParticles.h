#pragma once

#include "base/Pulse.h"
#include "mapview/effects/ParticleEffect.h"

namespace hexfront {

class Province;
class Random;
struct MapStyle;
struct RimmedPicture;

// One side of a battle on the map: smoke, a flickering light and, for the attackers, a pulsing arrow toward
// their target.
class BattleParticles {
public:
  enum class Appearance { ArrowOnly, Whole };

  BattleParticles(const Province& source, const Province* target, const MapStyle& style, Random& random);

  const Province& GetSource() const { return *source; }
  void SetAppearance(Appearance value) { appearance = value; }
  Appearance GetAppearance() const { return appearance; }
  bool HasTarget() const { return target != nullptr; }
  bool IsActive() const { return appearance == Appearance::Whole; }

  void UpdateX(float tickTime, Random& random);
  void Draw(const MapPainter& painter, EffectLayer layer) const;
  void DrawArrow(const MapPainter& painter, const RimmedPicture& arrow) const;

private:
  void Flicker(float tickTime, Random& random);
  void SetLight(Random& random);

  const Province* source;
  const Province* target;
  ParticleEffect particles;
  Pulse arrowOpacity{.Value = 1};
  Pulse flicker;  // As a share of its peak.
  float maxIntensity = 0;
  float darkTimeLeft;
  Appearance appearance = Appearance::Whole;
};

}  // namespace hexfront
