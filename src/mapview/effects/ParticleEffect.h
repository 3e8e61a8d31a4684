#pragma once

#include <cstdint>

#include "base/Vec2.h"

namespace hexfront {

class MapPainter;
struct EffectStyle;
struct Emitter;

// Effects are drawn twice: their light and marks on the ground beneath the army symbols, the rest above.
enum class EffectLayer { Ground, Air };

// The smoke, fire and light at one place. No particle is stored: each follows from the seed and the effect's
// age, so an effect that is out of view costs nothing.
class ParticleEffect {
public:
  ParticleEffect(const EffectStyle& style, Vec2 position, std::uint64_t seed)
      : style(&style), position(position), seed(seed) {}

  float Age() const { return age; }
  void Advance(float time) { age += time; }

  void Draw(const MapPainter& painter, EffectLayer layer) const;

  float LightIntensity = 0;
  Vec2 LightOffset;

private:
  void DrawParticle(const MapPainter& painter, const Emitter& emitter, int number) const;
  Vec2 OriginAt(float time) const;

  const EffectStyle* style;
  Vec2 position;
  std::uint64_t seed;
  float age = 0;
};

}  // namespace hexfront
