/*
 * Turns pointer input into camera movement and measures it. A press stores the world point under
 * the finger, and each later frame shifts the camera by however far that point has slipped away.
 * Call Update before IsTap, since the release is still handled as part of the press.
 */
#include "mapview/cameras/CamTouchScrolling.h"

#include <algorithm>

#include "mapview/Geometry.h"
#include "mapview/cameras/Camera.h"
#include "platform/input/Input.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// In world units, summed along the path: 0.15 out and 0.15 back make 0.3, which is a drag.
constexpr float LongestTapDistance = 0.25f;

}  // namespace

void CamTouchScrolling::DetectBounds(const WorldController& world) {
  if (world.Provinces().empty()) return;
  Vec2 lowest = world.Provinces().front()->Position;
  Vec2 highest = lowest;
  for (const Province* province : world.Provinces()) {
    const Vec2 position = province->Position;
    lowest = {std::min(lowest.x, position.x), std::min(lowest.y, position.y)};
    highest = {std::max(highest.x, position.x), std::max(highest.y, position.y)};
  }
  scrollCenter = (lowest + highest) / 2;
  // Corners at (0, 0) and (20, 12) give the centre (10, 6) and a radius of 10.
  maxDistanceFromCenter = std::max(scrollCenter.x, scrollCenter.y);
}

void CamTouchScrolling::Update(Camera& camera, const Input& input, bool blocked) {
  if (input.WasPointerPressed()) {
    scrolling = true;
    firstMousePos = camera.ToWorld(input.PressPosition());
    currentScrollDistance = 0;
  }
  // The frame of the release still counts, or IsTap would find scrolling already off.
  const bool pressGoesOn = input.IsPointerHeld() || input.WasPointerReleased();
  if (blocked || !pressGoesOn || input.Touches().size() >= 2) scrolling = false;
  if (scrolling) Drag(camera, input.PointerPosition());
}

bool CamTouchScrolling::IsTap() const {
  return scrolling && currentScrollDistance <= LongestTapDistance;
}

void CamTouchScrolling::Drag(Camera& camera, Vec2 pointer) {
  const Vec2 delta = camera.ToWorld(pointer) - firstMousePos;
  // A finger at rest must neither make the map tremble by rounding, nor lose its tap because the camera was
  // put outside the circle.
  if (AreWithin(delta, {}, 0)) return;
  currentScrollDistance += delta.Length();
  camera.Position -= delta;
  // A radius of zero, as before any bounds are detected, means no limit.
  if (maxDistanceFromCenter <= 0 || Distance(camera.Position, scrollCenter) <= maxDistanceFromCenter) return;
  camera.Position = scrollCenter + DirectionOf(scrollCenter, camera.Position) * maxDistanceFromCenter;
  // Being stopped at the circle counts as a long way, so it ends the chance of a tap wherever the
  // radius exceeds the tap distance.
  currentScrollDistance += maxDistanceFromCenter;
}

}  // namespace hexfront
