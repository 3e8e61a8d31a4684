#pragma once

// The terms in which widgets ask for room. Layout treats both directions alike, so everything here is given
// for one axis.

#include <array>
#include <limits>
#include <optional>

#include "base/Rect.h"

namespace hexfront {

class Attributes;

enum class Axis { X, Y };
enum class Align { Start, Center, End, Stretch };

template <typename T>
struct PerAxis {
  T X{};
  T Y{};

  T& operator[](Axis axis) { return axis == Axis::X ? X : Y; }
  const T& operator[](Axis axis) const { return axis == Axis::X ? X : Y; }
};

struct Span {
  float Start = 0;
  float Length = 0;

  float End() const { return Start + Length; }
};

// A margin or a padding.
struct Inset {
  float Before = 0;
  float After = 0;

  float Total() const { return Before + After; }
  Span Inside(Span span) const { return {span.Start + Before, std::max(0.0f, span.Length - Total())}; }
};

// The length that a widget would like, and the least that it can do with.
struct Demand {
  float Natural = 0;
  float Least = 0;
};

struct SizeRule {
  std::optional<float> Fixed;
  std::optional<float> ShareOfParent;
  float Min = 0;
  float Max = std::numeric_limits<float>::infinity();
};

// How a widget wants to be placed in its parent.
struct Placement {
  static Placement Read(Attributes& attributes);

  PerAxis<SizeRule> Size;
  PerAxis<Inset> Margin;
  PerAxis<std::optional<Align>> Anchor;
  PerAxis<float> Offset;
  float Grow = 0;
  bool Overlay = false;
};

// One, two or four numbers: all sides; top and bottom, left and right; top, right, bottom, left.
PerAxis<Inset> ReadInsets(Attributes& attributes, const char* name);

inline float Along(Axis axis, Vec2 point) {
  return axis == Axis::X ? point.x : point.y;
}

// How much of the free room lies before something that is aligned so.
inline float ShareBefore(Align align) {
  return align == Align::Center ? 0.5f : align == Align::End ? 1 : 0;
}

}  // namespace hexfront
