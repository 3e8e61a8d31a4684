/*
 * Lets the player choose a number by moving a knob along a track. Pointer events and SetValue
 * share one path, which limits the value and raises Changed only if it differs afterwards.
 * KnobPosition turns values into places for both painting and input, so the knob stays under the
 * finger.
 */
#include "platform/widgets/Slider.h"

#include <cmath>

#include "platform/widgets/Attributes.h"
#include "platform/widgets/Interface.h"

namespace hexfront {
namespace {

constexpr float KnobSize = 32;
constexpr float TrackHeight = 12;
constexpr float HaloWidth = 7;
constexpr float HaloOpacity = 0.35f;

}  // namespace

Slider::Slider(Interface& interface, Attributes& attributes)
    : Widget(interface, attributes, Flow::Stack),
      min(attributes.Number("min", 0)),
      max(attributes.Number("max", 1)),
      value(attributes.Number("value", min)) {
  // An empty range is refused here, because KnobPosition divides by max - min.
  if (min >= max || value < min || value > max) Fail("needs a value within a range from \"min\" to \"max\"");
}

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueSilently(wanted);
  if (value != before) Raise(Changed);
}

void Slider::SetValueSilently(float wanted) {
  // Written so that NaN fails the comparison and becomes min.
  value = wanted > min ? std::min(wanted, max) : min;
}

Vec2 Slider::KnobPosition(float at) const {
  const Rect area = ContentArea();
  return {area.x + KnobSize / 2 + (area.width - KnobSize) * (at - min) / (max - min), area.Center().y};
}

void Slider::OnPointer(const PointerEvent& event) {
  held = interactable && (event.Phase == PointerPhase::Pressed || event.Phase == PointerPhase::Moved);
  if (!held) return;
  const float left = KnobPosition(min).x;
  // The knob's centre stays half a knob away from either end. With content from 0 to 232 it
  // travels from 16 to 216, so a finger at 66 gives a share of 0.25.
  SetValue(std::lerp(min, max, (event.Position.x - left) / (KnobPosition(max).x - left)));
}

void Slider::PaintContent(Painter& painter) {
  Shapes& shapes = GetInterface().GetShapes();
  const Rect track = Rect::Around(ContentArea().Center(), {ContentArea().width, TrackHeight});
  const Rect knob = Rect::Around(KnobPosition(value), {KnobSize, KnobSize});
  const Rect filled{track.x, track.y, knob.Center().x - track.x, track.height};

  // Radii this large are cut to half the height by Shapes, which gives pills and a disc. The knob
  // comes last and hides the end of the filled part.
  shapes.Fill(painter, track, TrackHeight, ThemeColor("backdrop"));
  shapes.Outline(painter, track, TrackHeight, 1, ThemeColor("hairline"));
  shapes.Fill(painter, filled, TrackHeight, interactable ? GetColor() : ThemeColor("hairline"));
  if (held) shapes.Fill(painter, knob.Grown(HaloWidth), KnobSize, GetColor().WithAlpha(HaloOpacity));
  shapes.Fill(painter, knob, KnobSize, ThemeColor(interactable ? "text" : "faint"));
}

}  // namespace hexfront
