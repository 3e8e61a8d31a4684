#pragma once

#include <utility>

namespace hexfront {

class Input;
struct Camera;

// Zooms a camera by pinch, wheel and keys.
class CamTouchZoom {
public:
  void Update(Camera& camera, const Input& input, float wheelSteps, float frameTime);

private:
  void Pinch(Camera& camera, const Input& input);

  // The ids of the latest pinch, and how things stood when it began.
  std::pair<int, int> pinchingFingers;
  float firstDistance = 0;
  float firstCamZoom = 0;
};

}  // namespace hexfront
