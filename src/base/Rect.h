/*
 * Describes rectangles by corner and size, with the other edges worked out on demand. Overlaps,
 * Intersection and IsEmpty agree on one rule: without a positive width and height there is no
 * area. Every operation returns a new value and leaves its operands alone.
 */
#pragma once

#include <algorithm>

#include "base/Vec2.h"

namespace hexfront {

// An upright rectangle. On the canvas y grows downward, so (x, y) is the upper left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }

  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y + height; }
  constexpr Vec2 Position() const { return {x, y}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

  // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
  // on the border between two neighbours lies in only one of them.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
  }
  // Rectangles that merely touch do not overlap, as their intersection has no width or height.
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  // For spans 0 to 4 and 6 to 9, left is 6 and the width 4 - 6 is raised to 0, so rectangles that
  // lie apart give an empty result rather than a negative size.
  constexpr Rect Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    return {left, top, std::max(0.0f, std::min(Right(), other.Right()) - left),
            std::max(0.0f, std::min(Bottom(), other.Bottom()) - top)};
  }

  constexpr Rect Moved(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }
  // A negative margin shrinks.
  constexpr Rect Grown(float margin) const {
    // The size changes by twice the margin, which keeps the centre in place. Shrinking a width of
    // 4 by 3 leaves -2, which counts as empty.
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace hexfront
