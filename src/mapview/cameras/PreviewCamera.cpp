#include "mapview/cameras/PreviewCamera.h"

#include "platform/input/Input.h"
#include "platform/window/Application.h"

namespace hexfront {
namespace {

constexpr float WheelFactor = 2;

}  // namespace

void PreviewCamera::OnFrame(float frameTime) {
  const Input& input = application.GetInput();
  const bool pressedInside = view.Viewport.Contains(input.PressPosition());
  const bool inside = view.Viewport.Contains(input.PointerPosition());
  if (input.WasPointerPressed() && pressedInside) ClickAt(input.PressPosition());
  scrolling.Update(view, input, !pressedInside || !inside);
  // Beside the preview, the wheel belongs to the list of scenarios.
  zoom.Update(view, input, inside ? WheelFactor * input.WheelDelta() : 0, frameTime);
}

}  // namespace hexfront
