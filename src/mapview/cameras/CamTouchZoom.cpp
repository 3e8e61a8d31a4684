/*
 * Applies pinch, wheel and page keys in turn, each through SetSize, so that every step stays
 * within the camera's limits.
 */
#include "mapview/cameras/CamTouchZoom.h"

#include <algorithm>

#include "mapview/cameras/Camera.h"
#include "platform/input/Input.h"

namespace hexfront {
namespace {

constexpr float KeyZoomPerSecond = 7;
// Two fingers on one spot would divide by zero.
constexpr float ClosestFingers = 1;

}  // namespace

void CamTouchZoom::Update(Camera& camera, const Input& input, float wheelSteps, float frameTime) {
  Pinch(camera, input);
  camera.SetSize(camera.Size - wheelSteps);
  if (input.IsKeyHeld(Key::PageDown)) camera.SetSize(camera.Size - KeyZoomPerSecond * frameTime);
  if (input.IsKeyHeld(Key::PageUp)) camera.SetSize(camera.Size + KeyZoomPerSecond * frameTime);
}

void CamTouchZoom::Pinch(Camera& camera, const Input& input) {
  const std::vector<Touch>& touches = input.Touches();
  if (touches.size() < 2) return;
  const float distance = std::max(ClosestFingers, Distance(touches[0].Position, touches[1].Position));
  const std::pair fingers{touches[0].Id, touches[1].Id};
  // A new pair of fingers starts from the current size, so the zoom does not jump.
  if (fingers != pinchingFingers) {
    pinchingFingers = fingers;
    firstDistance = distance;
    firstCamZoom = camera.Size;
  }
  // Fingers that began 100 apart at size 6 and are now 200 apart give 100 / 200 * 6 = 3, a closer
  // view.
  camera.SetSize(firstDistance / distance * firstCamZoom);
}

}  // namespace hexfront
