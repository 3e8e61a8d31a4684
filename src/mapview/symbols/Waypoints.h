#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Ref.h"
#include "base/Vec2.h"

namespace hexfront {

class Corps;
class MapPainter;
class WorldController;
struct MapStyle;

// The paths of corps, shown as dots that end in an arrow.
class Waypoints {
public:
  struct Path {
    Ref<const Corps> LinkedCorps;
    std::vector<Vec2> Marks;  // The last one is the arrow.
    Vec2 ArrowDirection;
    Color Tint;
    bool FadingOut = false;
    float FadingTime = 0;
  };

  explicit Waypoints(WorldController& world) : world(world) {}

  void Create(const Corps& corps, bool destroyImmediately);
  // Those of one corps, or of all.
  void Remove(const Corps* corps, bool destroyImmediately);
  // Draws the paths that are kept, and not fading, again from where their corps stand now. Those whose corps
  // no longer march, or is gone, fade out.
  void Refresh();
  const std::vector<Path>& Paths() const { return paths; }

  void Advance(float frameTime);
  void Draw(const MapPainter& painter, const MapStyle& style) const;

private:
  WorldController& world;
  std::vector<Path> paths;
};

}  // namespace hexfront
