#include "rules/military/Pathfinder.h"

#include <algorithm>

#include "rules/military/NodeMap.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {

Pathfinder::Pathfinder(WorldController& world) : world(world) {}

Pathfinder::~Pathfinder() = default;

void Pathfinder::InitializeMap(const Nation& nation, bool fullReset) {
  perspective = &nation;
  if (!nodeMap || fullReset) {
    nodeMap = std::make_unique<NodeMap>(world);
    visits.resize(world.Provinces().size());
  }
  nodeMap->UpdateMap(nation);
}

std::vector<Province*> Pathfinder::GetPath(const Province& from, const Province& to) {
  const int start = from.Index();
  const int goal = to.Index();
  if (!nodeMap->MayLeadTo(start, goal)) return {};

  visits[start] = {.Search = ++search};
  openList.Reset(visits.size());
  openList.Push(start, 0);
  while (!openList.IsEmpty()) {
    const int node = openList.Pop();
    if (node == goal) return TraceBack(goal);
    ExpandNode(node, goal);
  }
  return {};
}

void Pathfinder::ExpandNode(int node, int goal) {
  visits[node].Closed = true;
  const float walked = visits[node].G;
  const Vec2 toPos = nodeMap->Position(goal);
  nodeMap->ForEachEdge(node, [&](int neighbour, float distance) {
    Visit& visit = visits[neighbour];
    const float g = walked + distance;
    const bool known = visit.Search == search;
    if (known && (visit.Closed || g >= visit.G)) return;

    visit = {.Search = search, .G = g, .Predecessor = node};
    const float estimate = g + Distance(nodeMap->Position(neighbour), toPos);
    if (known) {
      openList.Lower(neighbour, estimate);
    } else {
      openList.Push(neighbour, estimate);
    }
  });
}

std::vector<Province*> Pathfinder::TraceBack(int goal) const {
  std::vector<Province*> path;
  for (int node = goal; node != NoNode; node = visits[node].Predecessor)
    path.push_back(world.Provinces()[node]);
  std::ranges::reverse(path);
  return path;
}

}  // namespace hexfront
