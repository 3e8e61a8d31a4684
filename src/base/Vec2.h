/*
 * Provides vector arithmetic on two floats, passed by value throughout. The compound assignments,
 * Distance and Lerp are built from the basic operators, so a change to one of those reaches them
 * as well.
 */
#pragma once

#include <cmath>

namespace hexfront {

// A point or a direction in a plane.
struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::sqrt(x * x + y * y); }

  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
  // Compares exactly, without tolerance, so results that differ by rounding are unequal.
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline float Distance(Vec2 a, Vec2 b) {
  return (a - b).Length();
}

// The share is not clamped: from 0 to 10, 0.25 gives 2.5 and 1.5 gives 15. Rounding can make a
// share of 1 miss `to` slightly.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float share) {
  return from + (to - from) * share;
}

}  // namespace hexfront
