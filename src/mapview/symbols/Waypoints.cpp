#include "mapview/symbols/Waypoints.h"

#include "mapview/Geometry.h"
#include "mapview/MapPainter.h"
#include "rules/diplomacy/Sides.h"
#include "rules/military/Corps.h"
#include "rules/military/Pathfinder.h"
#include "world/HexGrid.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr Color Blue{0, 0, 1, 1};
constexpr int MarksPerStep = 3;
constexpr float MarkReach = 0.2f;
// A path fades slowly at first, has a twentieth of its opacity after one second, and none to be seen after
// two.
constexpr float FadeRate = 3;
constexpr float FadeDuration = 2;

// No two neighbours lie further apart, unless the map wraps them around its edge.
constexpr float LongestStep = 2 * CellWidth;

// Around the edge of a wrapping map a step is short, though its two ends lie on opposite sides of the map.
Vec2 StepBetween(Vec2 from, Vec2 to, Vec2 mapSize) {
  Vec2 step = to - from;
  if (AreWithin(from, to, LongestStep)) return step;
  for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
    if (step.*axis > mapSize.*axis / 2) step.*axis -= mapSize.*axis;
    if (step.*axis < -mapSize.*axis / 2) step.*axis += mapSize.*axis;
  }
  return step;
}

bool IsAttack(const Corps& corps) {
  const Nation& owner = corps.OwnedBy();
  const Nation* holder = corps.GetMoveTarget()->ControlledBy();
  return AtWarOrDeclared(owner, holder);
}

}  // namespace

Waypoints::Waypoints(WorldController& world) : world(world) {}

Waypoints::~Waypoints() = default;

void Waypoints::Create(const Corps& corps, bool destroyImmediately) {
  Trace(corps, destroyImmediately, world.Pathfinder());
}

void Waypoints::Trace(const Corps& corps, bool destroyImmediately, Pathfinder& finder) {
  if (!corps.HasMoveOrder()) return;
  Remove(&corps, destroyImmediately);
  finder.InitializeMap(corps.OwnedBy());
  const std::vector<Province*> way = finder.GetPath(corps.GetPlace(), *corps.GetMoveTarget());
  if (way.size() < 2) return;

  // A step across the edge leaves the map on one side and ends on the other.
  const Vec2 mapSize{static_cast<float>(world.Width) * CellWidth,
                     static_cast<float>(world.Height) * RowDistance};
  Path path{.LinkedCorps = &corps, .Tint = IsAttack(corps) ? colors::Red : Blue};
  for (std::size_t step = 1; step < way.size(); ++step) {
    const Vec2 from = way[step - 1]->Position;
    const Vec2 stride = StepBetween(from, way[step]->Position, mapSize);
    for (int mark = 1; mark < MarksPerStep; ++mark) {
      path.Marks.push_back(from + stride * (static_cast<float>(mark) / MarksPerStep));
    }
    path.Marks.push_back(way[step]->Position);
    path.ArrowDirection = DirectionOf({}, stride);
  }
  paths.push_back(std::move(path));
}

void Waypoints::Remove(const Corps* corps, bool destroyImmediately) {
  const auto isMeant = [&](const Path& path) { return !corps || path.LinkedCorps == corps; };
  if (destroyImmediately) std::erase_if(paths, isMeant);
  for (Path& path : paths) path.FadingOut |= isMeant(path);
}

void Waypoints::Refresh() {
  std::vector<const Corps*> marching;
  for (Path& path : paths) {
    if (path.FadingOut) continue;
    if (path.LinkedCorps && path.LinkedCorps->HasMoveOrder()) {
      marching.push_back(path.LinkedCorps);
    } else {
      path.FadingOut = true;
    }
  }
  if (marching.empty()) return;
  if (!redrawFinder) redrawFinder = std::make_unique<Pathfinder>(world);
  for (const Corps* corps : marching) Trace(*corps, /*destroyImmediately=*/true, *redrawFinder);
}

void Waypoints::Advance(float frameTime) {
  for (Path& path : paths) {
    if (path.FadingOut) path.FadingTime += frameTime;
  }
  std::erase_if(paths, [](const Path& path) { return !path.LinkedCorps || path.FadingTime >= FadeDuration; });
}

void Waypoints::Draw(const MapPainter& painter, const MapStyle& style) const {
  for (const Path& path : paths) {
    // It fades without darkening, so that a red attack still reads as red while it goes.
    const Color tint =
        path.Tint.WithAlpha(path.Tint.a * std::exp(-FadeRate * path.FadingTime * path.FadingTime));
    for (const Vec2& mark : path.Marks) {
      if (!painter.Sees(mark, MarkReach)) continue;
      const bool isArrow = &mark == &path.Marks.back();
      painter.DrawTurned(isArrow ? style.SpriteArrow : style.Waypoint, mark,
                         isArrow ? path.ArrowDirection : Up, tint);
    }
  }
}

}  // namespace hexfront
