#pragma once

namespace hexfront {

class Input;
struct Camera;

// Zooms a camera by pinch, wheel and keys.
class CamTouchZoom {
public:
  void Update(Camera& camera, const Input& input, float wheelSteps, float frameTime);

private:
  void Pinch(Camera& camera, const Input& input);

  // Both as the second finger came down; the distance is 0 between pinches.
  float firstDistance = 0;
  float firstCamZoom = 0;
};

}  // namespace hexfront
