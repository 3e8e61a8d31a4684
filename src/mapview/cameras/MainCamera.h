#pragma once

#include "mapview/cameras/MapCamera.h"

namespace hexfront {

// The camera of a game being played. It fills the screen, and takes the input that neither the interface nor
// a popup claims.
class MainCamera final : public MapCamera {
public:
  MainCamera(MapView& map, Application& application);

  // Once the camera stands where a game begins: a small map is seen whole, a large one at the start size.
  void ChooseStartSize();

private:
  void OnFrame(float frameTime) override;
  void OnDraw(Painter& painter) override;
  Rect WholeCanvas() const;

  // A release taps a province only over the one that the press began on.
  const Province* pressedOn = nullptr;
};

}  // namespace hexfront
