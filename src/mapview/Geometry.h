#pragma once

// The shapes and directions of the map, in world units.

#include <span>

#include "base/Vec2.h"

namespace hexfront {

class Province;
class Random;

inline constexpr Vec2 Up{0, 1};
inline constexpr float FullTurn = 360;

// Up, turned counter-clockwise.
Vec2 TurnedUp(float degrees);
// A unit vector.
Vec2 DirectionOf(Vec2 from, Vec2 to);
// The angle is drawn first, then the distance from the origin.
Vec2 RandomOffset(Random& random, float reach);

// From the province's position to the centres of its one or three cells.
std::span<const Vec2> CellOffsets(const Province& province);
bool Covers(const Province& province, Vec2 point);
// Whether a tap at the point lands on the province: a single cell takes it within its hexagon, a merged
// province within three circles over its cells, which leave the outer corners to the neighbours.
bool IsOnCollider(const Province& province, Vec2 point);
// Whether two points are at most that far apart, forgiving the rounding of grid positions.
bool AreWithin(Vec2 a, Vec2 b, float distance);

}  // namespace hexfront
