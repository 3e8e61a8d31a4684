#pragma once

#include "mapview/cameras/MapCamera.h"

namespace hexfront {

// The camera of the new-game screen. The screen's panel draws it, and inside that panel it is dragged and
// zoomed like the main camera, but picks a province on the press itself.
class PreviewCamera final : public MapCamera {
public:
  PreviewCamera(MapView& map, Application& application) : MapCamera(map, application) {}

  // Call this in every frame. The area is also where the camera takes its input.
  void Draw(Painter& painter, const Rect& area) { DrawMap(painter, area); }

private:
  void OnFrame(float frameTime) override;
};

}  // namespace hexfront
