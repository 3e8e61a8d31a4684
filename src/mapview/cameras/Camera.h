#pragma once

#include <algorithm>

#include "base/Rect.h"

namespace hexfront {

// An orthographic view of the map, where y points up, shown in an area of the canvas, where it points down.
struct Camera {
  static constexpr float SmallestSize = 1.5f;
  static constexpr float LargestSize = 10;

  void SetSize(float size) { Size = std::clamp(size, SmallestSize, LargestSize); }
  // Canvas units per world unit.
  float Scale() const { return Viewport.height / (2 * Size); }
  Vec2 ToCanvas(Vec2 point) const {
    return Viewport.Center() + Vec2{point.x - Position.x, Position.y - point.y} * Scale();
  }
  Vec2 ToWorld(Vec2 point) const {
    const Vec2 offset = (point - Viewport.Center()) / Scale();
    return {Position.x + offset.x, Position.y - offset.y};
  }
  // In world units.
  Rect VisibleArea() const { return Rect::Around(Position, Viewport.Size() / Scale()); }

  friend bool operator==(const Camera&, const Camera&) = default;

  Vec2 Position;
  // Half the visible height, in world units.
  float Size = LargestSize;
  Rect Viewport{0, 0, 1, 1};
};

}  // namespace hexfront
