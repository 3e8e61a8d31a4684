#include "platform/widgets/ScrollArea.h"

#include <cmath>

#include "platform/widgets/Attributes.h"
#include "platform/widgets/Interface.h"

namespace hexfront {
namespace {

constexpr float SmallestViewport = 48;
constexpr float WheelStep = 72;
// The share of a flick's speed that is left after a second, and the speed at which it ends.
constexpr float GlideLeftPerSecond = 0.02f;
constexpr float SlowestGlide = 40;
// The weight of the latest frame in the speed of a drag.
constexpr float SpeedResponse = 0.4f;
constexpr float BarWidth = 4;
constexpr float BarGap = 2;
constexpr float ShortestBar = 24;
// Sums of lengths differ in their last bits, which must not bring up a bar.
constexpr float LeastOverflow = 0.5f;

}  // namespace

ScrollArea::ScrollArea(Interface& interface, Attributes& attributes)
    : ScrollArea(interface, attributes, attributes.Bool("horizontal", false) ? Axis::X : Axis::Y) {}

ScrollArea::ScrollArea(Interface& interface, Attributes& attributes, Axis direction)
    : Widget(interface, attributes, direction == Axis::X ? Flow::Row : Flow::Column), direction(direction) {}

void ScrollArea::ScrollIntoView(const Rect& area) {
  const Span viewport = Padding()[direction].Inside(SpanOn(direction));
  const Span target{Along(direction, area.Position()), Along(direction, area.Size())};
  const float forward = std::max(0.0f, target.End() - viewport.End());
  JumpTo(position + std::min(forward, target.Start - viewport.Start));
}

void ScrollArea::OnPointer(const PointerEvent& event) {
  const float at = Along(direction, event.Position);
  if (event.Phase == PointerPhase::Moved) {
    position = std::clamp(position + fingerAt - at, 0.0f, overflow);
    draggedThisFrame += fingerAt - at;
  } else if (event.Phase != PointerPhase::Released) {
    speed = 0;
  }
  fingerAt = at;
  dragged = event.Phase == PointerPhase::Pressed || event.Phase == PointerPhase::Moved;
}

void ScrollArea::OnWheel(float steps) {
  JumpTo(std::clamp(position - steps * WheelStep, 0.0f, overflow));
}

void ScrollArea::OnFrame(float frameTime) {
  if (dragged) {
    if (frameTime > 0) speed = std::lerp(speed, draggedThisFrame / frameTime, SpeedResponse);
  } else {
    position += speed * frameTime;
    speed *= std::pow(GlideLeftPerSecond, frameTime);
    if (std::abs(speed) < SlowestGlide || position <= 0 || position >= overflow) speed = 0;
  }
  draggedThisFrame = 0;
}

Demand ScrollArea::MeasureContent(Axis axis) {
  const Demand content = Widget::MeasureContent(axis);
  return axis == direction ? DemandFor(content.Natural) : content;
}

void ScrollArea::ArrangeContent(Axis axis, Span content) {
  Widget::ArrangeContent(
      axis, axis == direction ? Scrolled(content, Widget::MeasureContent(axis).Natural) : content);
}

void ScrollArea::PaintContent(Painter& painter) {
  Widget::PaintContent(painter);
  if (CanScroll()) PaintBar(painter);
}

Demand ScrollArea::DemandFor(float contentLength) {
  return {contentLength, std::min(contentLength, SmallestViewport)};
}

Span ScrollArea::Scrolled(Span viewport, float contentLength) {
  overflow = contentLength > viewport.Length + LeastOverflow ? contentLength - viewport.Length : 0;
  position = std::clamp(position, 0.0f, overflow);
  return {viewport.Start - std::round(position), viewport.Length + overflow};
}

// The next layout, which knows the content's new length, limits the position.
void ScrollArea::JumpTo(float target) {
  position = target;
  speed = 0;
}

// The bar runs beside the content, in the area's own padding or in that of its parent, so it covers nothing.
void ScrollArea::PaintBar(Painter& painter) {
  const Rect area = ContentArea();
  const float track = Along(direction, area.Size());
  const float length = std::min(track, std::max(ShortestBar, track * track / (track + overflow)));
  const float offset = (track - length) * position / overflow;
  const Rect bar = direction == Axis::Y ? Rect{area.Right() + BarGap, area.y + offset, BarWidth, length}
                                        : Rect{area.x + offset, area.Bottom() + BarGap, length, BarWidth};
  GetInterface().GetShapes().Fill(painter, bar, BarWidth, ThemeColor("faint"));
}

}  // namespace hexfront
