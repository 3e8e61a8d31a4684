#pragma once

#include "base/Vec2.h"

namespace hexfront {

class Input;
class WorldController;
struct Camera;

// Drags a camera so that the point under the finger stays under it, within a circle around the map. The
// distance dragged tells a tap from a drag.
class CamTouchScrolling {
public:
  void DetectBounds(const WorldController& world);

  // A press that is blocked once never scrolls again until it ends.
  void Update(Camera& camera, const Input& input, bool blocked);
  // Whether the press that has just been released was a tap.
  bool IsTap() const;

private:
  void Drag(Camera& camera, Vec2 pointer);

  Vec2 scrollCenter;
  float maxDistanceFromCenter = 0;
  Vec2 firstMousePos;
  float currentScrollDistance = 0;
  bool scrolling = false;
};

}  // namespace hexfront
