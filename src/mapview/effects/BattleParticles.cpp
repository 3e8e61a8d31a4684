/*
 * Runs the smoke, light and arrow for one source province. UpdateX moves time on and the draw
 * methods only read the result. The appearance, set from outside, gates smoke and light but not
 * the arrow. The light repeats a cycle: a dark pause, one pulse, then a new random peak and place
 * for the next.
 */
#include "mapview/effects/BattleParticles.h"

#include <limits>

#include "base/Random.h"
#include "mapview/Geometry.h"
#include "mapview/MapPainter.h"
#include "world/HexGrid.h"
#include "world/Province.h"

namespace hexfront {
namespace {

constexpr float FirstDarkTime = 1.25f;
constexpr float ShortestDarkTime = 0.75f;
constexpr float LongestDarkTime = 1.5f;
constexpr float LowestPeak = 2;
constexpr float HighestPeak = 6;
constexpr Vec2 LightReach{0.2f, 0.15f};
constexpr float IntensityPerSecond = 18.75f;
constexpr float ArrowPulsePerSecond = 0.5f;
// Battles that begin together must not burst in step.
constexpr float LongestHeadStart = 2;

}  // namespace

BattleParticles::BattleParticles(const Province& source, const Province* target, const MapStyle& style,
                                 Random& random)
    : source(&source),
      target(target),
      particles(source.IsWater() ? style.SeaBattle : style.LandBattle, source.Position,
                random.Range(0, std::numeric_limits<int>::max())),
      darkTimeLeft(FirstDarkTime) {
  particles.Advance(random.Range(0.0f, LongestHeadStart));
  // Must run before the first Flicker, which divides by the peak, still zero until here.
  SetLight(random);
}

void BattleParticles::UpdateX(float tickTime, Random& random) {
  // Ahead of the activity check, so the arrow goes on pulsing while smoke and light stand still.
  arrowOpacity.Advance(ArrowPulsePerSecond * tickTime);
  if (!IsActive()) return;
  particles.Advance(tickTime);
  Flicker(tickTime, random);
}

void BattleParticles::Draw(const MapPainter& painter, EffectLayer layer) const {
  if (IsActive()) particles.Draw(painter, layer);
}

void BattleParticles::DrawArrow(const MapPainter& painter, const RimmedPicture& arrow) const {
  // Defenders are built without a target and have no arrow.
  if (!target) return;
  const Vec2 halfway = Lerp(source->Position, target->Position, 0.5f);
  // Across the seam of a wrapping map, halfway would be far from either side.
  if (!painter.Sees(halfway, CellWidth) || !AreWithin(source->Position, halfway, CellWidth)) return;
  painter.DrawTurned(arrow, halfway, DirectionOf(source->Position, target->Position),
                     colors::Red.WithAlpha(arrowOpacity.Value));
}

void BattleParticles::Flicker(float tickTime, Random& random) {
  darkTimeLeft -= tickTime;
  if (darkTimeLeft > 0) return;
  // Dividing by the peak turns intensity into a share of it, so bright and dim pulses change at
  // the same absolute speed: 18.75 / 6 = 3.125 shares a second for a peak of 6, and 9.375 for a
  // peak of 2.
  flicker.Advance(IntensityPerSecond * tickTime / maxIntensity);
  particles.LightIntensity = flicker.Value * maxIntensity;
  // The pulse is over once it is back at zero; only then are the next pause and light drawn.
  if (flicker.Value > 0) return;
  darkTimeLeft = random.Range(ShortestDarkTime, LongestDarkTime);
  SetLight(random);
}

void BattleParticles::SetLight(Random& random) {
  maxIntensity = random.Range(LowestPeak, HighestPeak);
  particles.LightOffset = {random.Range(-LightReach.x, LightReach.x),
                           random.Range(-LightReach.y, LightReach.y)};
}

}  // namespace hexfront
