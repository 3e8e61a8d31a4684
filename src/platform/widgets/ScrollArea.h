#pragma once

#include <limits>

#include "platform/widgets/Widget.h"

namespace hexfront {

// A column, or a row, that shows as much of its content as there is room for. It follows a drag or the wheel,
// and glides on after a flick.
class ScrollArea : public Widget {
public:
  ScrollArea(Interface& interface, Attributes& attributes);

  // How far the content has been moved.
  float Position() const { return position; }
  void ScrollToStart() { JumpTo(0); }
  void ScrollToEnd() { JumpTo(std::numeric_limits<float>::max()); }
  // By the shortest way. The area is given on the canvas.
  void ScrollIntoView(const Rect& area);
  bool CanScroll() const { return overflow > 0; }
  Axis Direction() const { return direction; }
  bool IsGliding() const { return !dragged && speed != 0; }

  bool IsControl() const override { return CanScroll(); }
  void OnPointer(const PointerEvent& event) override;
  void OnWheel(float steps);

protected:
  void OnFrame(float frameTime) override;
  Demand MeasureContent(Axis axis) override;
  void ArrangeContent(Axis axis, Span content) override;
  void PaintContent(Painter& painter) override;
  bool ClipsContent() const override { return true; }

  // What the area asks for when its content has this length.
  static Demand DemandFor(float contentLength);
  // Where content of that length lies at the present position.
  Span Scrolled(Span viewport, float contentLength);
  void JumpTo(float target);

private:
  ScrollArea(Interface& interface, Attributes& attributes, Axis direction);
  void PaintBar(Painter& painter);

  Axis direction;
  float position = 0;
  float overflow = 0;
  float speed = 0;
  bool dragged = false;
  float fingerAt = 0;
  float draggedThisFrame = 0;
};

}  // namespace hexfront
