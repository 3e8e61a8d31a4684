#pragma once

#include <span>

#include "platform/widgets/Placement.h"

namespace hexfront {

class Widget;

enum class Flow { Row, Column, Stack };

// The arithmetic of rows, columns and stacks. Along its flow a box lines its children up and shares out what
// room is left or lacking; across it, and in a stack, every child is placed by itself.
struct BoxLayout {
  using Widgets = std::span<Widget* const>;

  static BoxLayout Read(Attributes& attributes, Flow flow);

  Demand Measure(Axis axis, Widgets children) const;
  void Arrange(Axis axis, Span room, Widgets children) const;
  bool RunsAlong(Axis axis) const { return Direction == (axis == Axis::X ? Flow::Row : Flow::Column); }

  Flow Direction = Flow::Stack;
  float Gap = 0;
  Align Across = Align::Stretch;
  Align Justify = Align::Start;
};

// What the child asks for together with its margins.
Demand OuterDemand(Axis axis, const Widget& child);

// Places a child in a room of its own, by its anchor or else as `fallback` says.
void PlaceAlone(Axis axis, Span room, Widget& child, Align fallback);

}  // namespace hexfront
