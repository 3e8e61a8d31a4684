#pragma once

#include "mapview/cameras/MapCamera.h"

namespace hexfront {

// The camera of the new-game screen. The screen's panel draws it, and inside that panel it is dragged like
// the main camera, but picks a province on the press itself. It zooms wherever the pointer is.
class PreviewCamera final : public MapCamera {
public:
  PreviewCamera(MapView& map, Application& application);

  // Call this in every frame. The area is also where the camera takes its input.
  void Draw(Painter& painter, const Rect& area) { DrawMap(painter, area); }
  // A small picture of the whole map, which is often more than the camera can take in, with a frame around
  // what the camera sees.
  void DrawOverview(Painter& painter, const Rect& room);

private:
  void OnFrame(float frameTime) override;

  RenderTexture overview;
  Vec2 overviewPixels;
};

}  // namespace hexfront
