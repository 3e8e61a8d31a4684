/*
 * Tells where points lie relative to provinces and makes the vectors for directions and
 * scattering. A province of ScaleLevel 1 has three cells around its position, and others have one;
 * Covers tests each cell as a hexagon. IsOnCollider shares that test for single cells but uses
 * scaled circles for merged ones.
 */
#include "mapview/Geometry.h"

#include <algorithm>
#include <numbers>

#include "base/Random.h"
#include "world/HexGrid.h"
#include "world/Province.h"

namespace hexfront {
namespace {

constexpr Vec2 SingleCell[] = {{0, 0}};
constexpr Vec2 MergedCells[] = {
    {0, RowDistance / 2}, {CellWidth / 2, -RowDistance / 2}, {-CellWidth / 2, -RowDistance / 2}};
// From a cell's centre to its top corner. The corners at its sides are half as high.
constexpr float TipHeight = RowDistance * 2 / 3;
constexpr float Tolerance = 0.001f;

struct Circle {
  Vec2 Center;
  float Radius;
};
// From a merged province's position, before its scale.
constexpr Circle MergedColliders[] = {
    {{0, 0.15f}, 0.25f}, {{-0.25f, -0.18f}, 0.26f}, {{0.25f, -0.18f}, 0.26f}};

}  // namespace

Vec2 TurnedUp(float degrees) {
  const float radians = degrees / FullTurn * 2 * std::numbers::pi_v<float>;
  // 90 degrees give (-1, 0), which is left.
  return {-std::sin(radians), std::cos(radians)};
}

Vec2 DirectionOf(Vec2 from, Vec2 to) {
  // Equal points have no direction, and dividing by their distance would be a division by zero.
  return from == to ? Up : (to - from) / Distance(from, to);
}

Vec2 RandomOffset(Random& random, float reach) {
  const Vec2 direction = TurnedUp(random.Range(0.0f, FullTurn));
  return direction * random.Range(0.0f, reach);
}

std::span<const Vec2> CellOffsets(const Province& province) {
  if (province.ScaleLevel == 1) return MergedCells;
  return SingleCell;
}

bool Covers(const Province& province, Vec2 point) {
  return std::ranges::any_of(CellOffsets(province), [&](Vec2 cell) {
    const Vec2 offset = point - province.Position - cell;
    const float sideways = std::abs(offset.x);
    // The slanted edge falls from TipHeight above the centre to half of it at the sides, where
    // sideways / CellWidth is 0.5.
    return sideways <= CellWidth / 2 + Tolerance &&
           std::abs(offset.y) <= TipHeight * (1 - sideways / CellWidth) + Tolerance;
  });
}

bool IsOnCollider(const Province& province, Vec2 point) {
  if (province.ScaleLevel != 1) return Covers(province, point);
  const Vec2 scale = province.Scale;
  const Vec2 offset = point - province.Position;
  return std::ranges::any_of(MergedColliders, [&](const Circle& circle) {
    const Vec2 center{circle.Center.x * scale.x, circle.Center.y * scale.y};
    // A negative scale flips the circles' centres, but a radius needs its size without the sign.
    return Distance(offset, center) <= circle.Radius * std::max(std::abs(scale.x), std::abs(scale.y));
  });
}

bool AreWithin(Vec2 a, Vec2 b, float distance) {
  return Distance(a, b) <= distance + Tolerance;
}

}  // namespace hexfront
