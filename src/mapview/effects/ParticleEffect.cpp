/*
 * Draws an effect from nothing but its age and seed. For each emitter of the layer asked for, Draw
 * works out which particle numbers are alive at this moment, and DrawParticle rebuilds each of
 * them from its own seeded random generator. Since nothing is remembered between frames, the same
 * age gives the same picture. The effect's light is drawn with the ground layer, after that
 * layer's particles.
 */
#include "mapview/effects/ParticleEffect.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Random.h"
#include "mapview/Geometry.h"
#include "mapview/MapPainter.h"

namespace hexfront {
namespace {

constexpr float BrightestLight = 7;
constexpr float DegreesPerSpin = 60;
// Keeps the seeds of different emitters apart.
constexpr int EmitterSeedShift = 32;

// Quick at first, then slowing down.
float EaseOut(float share) {
  return 1 - (1 - share) * (1 - share) * (1 - share);
}

float OpacityAt(const Emitter& emitter, float share) {
  if (share < emitter.FadeIn) return share / emitter.FadeIn;
  return 1 - share < emitter.FadeOut ? (1 - share) / emitter.FadeOut : 1;
}

}  // namespace

void ParticleEffect::Draw(const MapPainter& painter, EffectLayer layer) const {
  if (!painter.Sees(position, style->Light.Size.x)) return;
  for (const Emitter& emitter : style->Emitters) {
    const float time = age - emitter.Start;
    if (time < 0 || emitter.Ground != (layer == EffectLayer::Ground)) continue;
    // Skips the particles that have outlived Life. With a Life of 1, an Interval of 0.25 and a
    // time of 1.6, this gives 2 + 1 = 3: number 2 is 1.1 old and gone, number 3 is 0.85 old.
    const int oldest = time < emitter.Life ? 0 : TruncateToInt((time - emitter.Life) / emitter.Interval) + 1;
    int newest = TruncateToInt(time / emitter.Interval);
    // A Count of zero means that the emitter never runs out.
    if (emitter.Count > 0) newest = std::min(newest, emitter.Count - 1);
    for (int number = oldest; number <= newest; ++number) DrawParticle(painter, emitter, number);
  }
  if (layer == EffectLayer::Ground) {
    painter.DrawGlow(style->Light, position + LightOffset, LightIntensity / BrightestLight);
  }
}

void ParticleEffect::DrawParticle(const MapPainter& painter, const Emitter& emitter, int number) const {
  const auto emitterNumber = static_cast<std::uint64_t>(&emitter - style->Emitters.data()) + 1;
  // Seeded anew in each frame, so the draws below must keep their order, or particles would jump.
  Random random(seed + (emitterNumber << EmitterSeedShift) + number);
  const float birth = emitter.Start + static_cast<float>(number) * emitter.Interval;
  const float time = age - birth;
  const float share = std::clamp(time / emitter.Life, 0.0f, 1.0f);

  const float width = std::lerp(emitter.Sprite.Size.x, emitter.EndWidth, EaseOut(share));
  const Vec2 stretch = Vec2{1, 1} * (width / emitter.Sprite.Size.x);
  Vec2 place = OriginAt(birth) + Up * (emitter.Rise * time + emitter.Lift * width);
  place += RandomOffset(random, emitter.Spread);
  place += RandomOffset(random, emitter.Speed) * time;

  const float opacity = OpacityAt(emitter, share);
  if (emitter.Glow) {
    painter.DrawGlow(emitter.Sprite, place, opacity, stretch);
    return;
  }
  const float turn =
      emitter.Spin == 0 ? 0 : random.Range(0.0f, FullTurn) + emitter.Spin * DegreesPerSpin * time;
  painter.DrawTurned(emitter.Sprite, place, TurnedUp(turn), colors::White.WithAlpha(opacity), stretch);
}

Vec2 ParticleEffect::OriginAt(float time) const {
  if (style->Wander == 0) return position;
  // The origin changes once per Loop. Callers pass the time of birth, so a living particle keeps
  // its origin.
  Random random(seed + TruncateToInt(time / style->Loop));
  return position + RandomOffset(random, style->Wander);
}

}  // namespace hexfront
