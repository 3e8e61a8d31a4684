#pragma once

#include <memory>
#include <vector>

#include "base/Color.h"
#include "base/Ref.h"
#include "base/Vec2.h"

namespace hexfront {

class Corps;
class MapPainter;
class Pathfinder;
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

  explicit Waypoints(WorldController& world);
  ~Waypoints();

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
  void Trace(const Corps& corps, bool destroyImmediately, Pathfinder& finder);

  WorldController& world;
  // Whose view the world's path finder holds decides which paths the next round works out anew, so the
  // paths drawn again after a round are found on a map of their own.
  std::unique_ptr<Pathfinder> redrawFinder;
  std::vector<Path> paths;
};

}  // namespace hexfront
