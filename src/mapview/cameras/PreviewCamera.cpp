/*
 * Adds two things to the shared camera: input tied to the viewport that was last drawn, and an
 * overview of the whole grid. The overview has a fixed camera and a texture of its own, keyed by
 * its size in pixels, while the frame over it is worked out anew from the current view in each
 * call.
 */
#include "mapview/cameras/PreviewCamera.h"

#include "mapview/MapPainter.h"
#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "mapview/ground/GroundPainter.h"
#include "platform/input/Input.h"
#include "platform/window/Application.h"
#include "world/HexGrid.h"

namespace hexfront {
namespace {

// The preview takes every step of the wheel twice.
constexpr float WheelFactor = 2;

// The overview leaves out the grid's ragged edge.
constexpr Vec2 RaggedEdges{CellWidth / 2, RowDistance};
constexpr float LowestOverview = 80;
// Its cells are a few pixels wide, and only come out smooth when they are painted larger.
constexpr float Oversampling = 2;
constexpr Color OutOfSight{0.06f, 0.09f, 0.13f, 0.35f};
constexpr float FrameWidth = 2;

// The upper and lower strips take the full width and the side strips only the hole's height. With
// the hole inside the area none overlap, so a translucent colour is not laid on twice.
void FillAround(Painter& painter, const Rect& hole, const Rect& area, Color color) {
  painter.Fill({area.x, area.y, area.width, hole.y - area.y}, color);
  painter.Fill({area.x, hole.Bottom(), area.width, area.Bottom() - hole.Bottom()}, color);
  painter.Fill({area.x, hole.y, hole.x - area.x, hole.height}, color);
  painter.Fill({hole.Right(), hole.y, area.Right() - hole.Right(), hole.height}, color);
}

}  // namespace

PreviewCamera::PreviewCamera(MapView& map, Application& application)
    : MapCamera(map, application), overview(application.GetGraphics()) {}

void PreviewCamera::DrawOverview(Painter& painter, const Rect& room) {
  if (room.height < LowestOverview) return;
  const Vec2 extent = MapSize() - RaggedEdges;
  // The smaller ratio makes both sides fit: an extent of 20 by 10 in a room of 300 by 200 takes
  // min(15, 20) = 15 and becomes 300 by 150.
  const Vec2 size = painter.Snap(extent * std::min(room.width / extent.x, room.height / extent.y));
  Camera whole{.Position = extent / 2, .Size = extent.y / 2, .Viewport = {0, 0, size.x, size.y}};
  if (overviewPixels != size * painter.Density()) {
    overviewPixels = size * painter.Density();
    Painter canvas = overview.Repaint(size, painter.Density() * Oversampling, colors::Black);
    const MapPainter groundPainter(canvas, whole);
    GroundPainter(groundPainter, map.Parts().Provinces, map.Parts().Style).Paint();
  }

  // Moved only after the painting, which needs the viewport at the texture's origin. The picture
  // sits at the bottom of the room, centred across it.
  whole.Viewport = whole.Viewport.Moved(painter.Snap({room.Center().x - size.x / 2, room.Bottom() - size.y}));
  painter.Draw(overview, whole.Viewport);
  // The view's extent in world units, converted at the overview's scale.
  const Rect seen = Rect::Around(whole.ToCanvas(view.Position), view.VisibleArea().Size() * whole.Scale());
  painter.PushClip(whole.Viewport);
  FillAround(painter, seen, whole.Viewport, OutOfSight);
  // Fills a ring just outside the seen area; the clip cuts off what passes the overview's edge.
  FillAround(painter, seen, seen.Grown(FrameWidth), colors::White);
  painter.PopClip();
}

void PreviewCamera::OnFrame(float frameTime) {
  const Input& input = application.GetInput();
  const bool pressedInside = view.Viewport.Contains(input.PressPosition());
  const bool inside = view.Viewport.Contains(input.PointerPosition());
  // Picks before scrolling and zoom can move the view under the pointer.
  if (input.WasPointerPressed() && pressedInside) ClickAt(input.PressPosition());
  // Leaving the area ends the drag, and coming back does not resume it without a new press.
  scrolling.Update(view, input, !pressedInside || !inside);
  zoom.Update(view, input, WheelFactor * input.WheelDelta(), frameTime);
}

}  // namespace hexfront
