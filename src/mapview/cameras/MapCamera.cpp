/*
 * Draws the map through a view that scrolling and zoom change, and finds provinces through the
 * same view. DrawMap stores its area as the viewport, so a pointer position is read against the
 * area set last. The ground comes from a cached texture, with the rest painted over it on the
 * canvas.
 */
#include "mapview/cameras/MapCamera.h"

#include <algorithm>
#include <cmath>

#include "mapview/MapPainter.h"
#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "mapview/ground/GroundPainter.h"
#include "platform/window/Application.h"
#include "world/HexGrid.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {

MapCamera::MapCamera(MapView& map, Application& application)
    : map(map), application(application), ground(application.GetGraphics()) {
  SetActive(false);
  SetOrthographicSize(map.Parts().Style.StartSize);
  CenterCamera();
  // Measured once, so the provinces must already have their places.
  scrolling.DetectBounds(map.Parts().World);
}

void MapCamera::CenterCamera() {
  view.Position = MapSize() / 2;
}

void MapCamera::CenterCameraOn(const Nation& nation) {
  // A nation without a central province leaves the camera where it is.
  if (const Province* center = map.Parts().World.GetCentralProvince(nation)) view.Position = center->Position;
}

Vec2 MapCamera::MapSize() const {
  const WorldController& world = map.Parts().World;
  return {static_cast<float>(world.Width) * CellWidth, static_cast<float>(world.Height) * RowDistance};
}

float MapCamera::SizeToSeeWholeMap() const {
  // Half a cell of room beyond the outermost cells' edges.
  constexpr Vec2 Room{CellWidth, CellWidth};
  const float aspect = view.Viewport.width / view.Viewport.height;
  float size = 0;
  for (const Province* province : map.Parts().World.Provinces()) {
    const Vec2 offset = province->Position - view.Position;
    // Size is half the visible height, so widths are divided by the aspect. Were a cell 1 wide, a
    // province 11 to the side and 3 up would need max(3 + 1, (11 + 1) / 2) = 6 at aspect 2.
    size = std::max({size, std::abs(offset.y) + Room.y, (std::abs(offset.x) + Room.x) / aspect});
  }
  return size;
}

void MapCamera::DrawMap(Painter& painter, const Rect& area) {
  // On whole pixels, the ground's texture is copied without a blur.
  const Vec2 corner = painter.Snap(area.Position());
  const Vec2 size = painter.Snap(area.Size());
  // An empty area keeps the previous viewport; with no height the scale would be zero, and ToWorld
  // divides by it.
  if (size.x <= 0 || size.y <= 0) return;
  view.Viewport = {corner.x, corner.y, size.x, size.y};

  MapParts& parts = map.Parts();
  Painting wanted{view, painter.Density(), parts.Provinces.Revision()};
  // The texture has its own origin, so the viewport is moved there. An area that only shifts on
  // the canvas thus compares equal and needs no repainting.
  wanted.View.Viewport = view.Viewport.Moved(-corner);
  if (painted != wanted) {
    painted = wanted;
    Painter groundCanvas = ground.Repaint(size, painter.Density(), colors::Black);
    const MapPainter groundPainter(groundCanvas, wanted.View);
    GroundPainter(groundPainter, parts.Provinces, parts.Style).Paint();
  }

  // Symbols near the edge would otherwise spill out of the area.
  painter.PushClip(view.Viewport);
  painter.Draw(ground, view.Viewport);
  parts.DrawAboveGround(MapPainter(painter, view));
  painter.PopClip();
}

Province* MapCamera::ProvinceAt(Vec2 position) {
  return map.Parts().Provinces.PickAt(view.ToWorld(position));
}

void MapCamera::ClickAt(Vec2 position) {
  if (Province* clicked = ProvinceAt(position)) map.OnProvinceClick(*clicked);
}

}  // namespace hexfront
