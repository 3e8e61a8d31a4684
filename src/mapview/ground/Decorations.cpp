/*
 * Rolls once whether a province is decorated at all, then places the same number of sprites around
 * each cell centre and sorts them for drawing.
 */
#include "mapview/ground/Decorations.h"

#include <algorithm>
#include <span>

#include "base/Random.h"
#include "mapview/Geometry.h"

namespace hexfront {
namespace {

constexpr Vec2 SingleCenter[] = {{0, 0}};
// A little closer together than the cells themselves.
constexpr Vec2 MergedCenters[] = {{0, 0.16f}, {0.21f, -0.16f}, {-0.21f, -0.16f}};

}  // namespace

std::vector<Decoration> ScatterDecorations(const TerrainExtras& extras, int scaleLevel, Random& random) {
  if (random.Value() > extras.Chance) return {};
  // The upper bound of Range is exclusive, so the 1 lets Max itself come up.
  const int count = random.Range(extras.Min, extras.Max + 1);
  const MapPicture& sharedSprite = random.Pick(extras.Sprites);

  std::vector<Decoration> created;
  for (const Vec2 center : scaleLevel == 1 ? std::span<const Vec2>(MergedCenters) : SingleCenter) {
    const float startAngle = random.Range(0.0f, FullTurn);
    for (int j = 0; j < count; ++j) {
      // Three evenly placed sprites stand a third of a turn apart, and startAngle turns the whole
      // ring at random.
      const float angle = extras.EvenPlacement ? FullTurn / static_cast<float>(count) * static_cast<float>(j)
                                               : random.Range(0.0f, FullTurn);
      const Vec2 offset = TurnedUp(startAngle + angle) * random.Range(extras.MinRadius, extras.Radius);
      const MapPicture& sprite = extras.UseOneSprite ? sharedSprite : random.Pick(extras.Sprites);
      const bool mirrored = extras.FlipX && random.Range(0, 2) != 0;
      // Keeps a pointer to the sprite, so the extras must outlive the decorations. A negative
      // width mirrors it.
      created.push_back({&sprite,
                         center + offset + Up * extras.OffsetY,
                         {mirrored ? -extras.Scale : extras.Scale, extras.Scale}});
    }
  }
  std::ranges::stable_sort(created, std::greater{}, [](const Decoration& entry) { return entry.Offset.y; });
  return created;
}

}  // namespace hexfront
