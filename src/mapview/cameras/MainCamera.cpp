/*
 * Hands each frame's input to scrolling, then to zoom, and finally turns a tap into a click on the
 * map.
 */
#include "mapview/cameras/MainCamera.h"

#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "platform/input/Input.h"
#include "platform/window/Application.h"

namespace hexfront {

MainCamera::MainCamera(MapView& map, Application& application) : MapCamera(map, application) {
  view.Viewport = WholeCanvas();
}

void MainCamera::ChooseStartSize() {
  // The viewport must be current first, because SizeToSeeWholeMap uses its aspect.
  view.Viewport = WholeCanvas();
  const MapStyle& style = map.Parts().Style;
  const float whole = SizeToSeeWholeMap();
  SetOrthographicSize(whole <= style.WholeMapUpTo ? whole : style.StartSize);
}

void MainCamera::OnFrame(float frameTime) {
  const Input& input = application.GetInput();
  if (input.WasPointerPressed()) pressedOn = ProvinceAt(input.PressPosition());
  const bool blocked = map.Panels().HasActivePopups() || input.IsUITouched();
  // Scrolling is told even when blocked, so that it drops the drag in progress. A press begun over
  // the interface stops only the dragging and the tap; wheel and keys still zoom.
  scrolling.Update(view, input, blocked || input.PressBeganOverInterface());
  if (blocked) return;
  zoom.Update(view, input, input.WheelDelta(), frameTime);
  if (!input.WasPointerReleased() || !scrolling.IsTap()) return;
  if (Province* released = ProvinceAt(input.PointerPosition()); released && released == pressedOn)
    map.OnProvinceClick(*released);
}

void MainCamera::OnDraw(Painter& painter) {
  DrawMap(painter, WholeCanvas());
}

Rect MainCamera::WholeCanvas() const {
  const Vec2 size = application.CanvasSize();
  return {0, 0, size.x, size.y};
}

}  // namespace hexfront
