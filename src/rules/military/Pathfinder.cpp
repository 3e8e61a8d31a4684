#include "rules/military/Pathfinder.h"

#include <array>
#include <bit>
#include <utility>

#include "rules/military/NodeMap.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {

Pathfinder::Pathfinder(WorldController& world) : world(world) {}

Pathfinder::~Pathfinder() = default;

void Pathfinder::InitializeMap(const Nation& nation, bool fullReset) {
  perspective = &nation;
  if (!nodeMap || fullReset) nodeMap = std::make_unique<NodeMap>(world);
  nodeMap->UpdateMap(nation);
  costs = nodeMap->StartCosts();
  predecessors.resize(costs.size());
  reached.resize(costs.size());
  openList.Resize(costs.size());
  knownPaths.clear();
}

const std::vector<Province*>& Pathfinder::GetPath(const Province& from, const Province& to) {
  const auto [known, isNew] = knownPaths.try_emplace({from.Index(), to.Index()});
  if (isNew && nodeMap->MayLeadTo(from.Index(), to.Index())) known->second = Search(from.Index(), to.Index());
  return known->second;
}

bool Pathfinder::CachesAreSound() const {
  return !nodeMap || nodeMap->HoldersAreSound();
}

std::vector<Province*> Pathfinder::Search(int start, int goal) {
  const Vec2 toPos = nodeMap->Position(goal);
  const float costOfStart = std::exchange(costs[start], 0);
  openList.Clear();
  openList.Push(start, 0);
  bool found = false;
  while (!found && !openList.IsEmpty()) {
    const int node = openList.Pop();
    found = node == goal;
    if (!found) ExpandNode(node, toPos);
  }

  for (const int node : std::span(reached).first(std::exchange(reachedCount, 0)))
    costs[node] = NodeMap::Unreached;
  costs[start] = costOfStart;
  return found ? TraceBack(start, goal) : std::vector<Province*>();
}

// The processor cannot foresee which edges give a shorter way. So all of them are weighed first, without a
// branch, and those that do are noted as the bits of a word.
void Pathfinder::ExpandNode(int node, Vec2 toPos) {
  const float walked = std::exchange(costs[node], NodeMap::Closed);
  const auto edges = nodeMap->EdgesOf(node);
  std::array<float, Province::MostNeighbours> estimates;
  std::uint64_t shorter = 0;
  for (std::size_t number = 0; number < edges.size(); ++number) {
    const auto [neighbour, length] = edges[number];
    shorter |= std::uint64_t{walked + length < costs[neighbour]} << number;
    estimates[number] = walked + length + Distance(nodeMap->Position(neighbour), toPos);
  }

  for (; shorter; shorter &= shorter - 1) {
    const int number = std::countr_zero(shorter);
    const auto [neighbour, length] = edges[number];
    predecessors[neighbour] = node;
    if (std::exchange(costs[neighbour], walked + length) == NodeMap::Unreached) {
      reached[reachedCount++] = neighbour;
      openList.Push(neighbour, estimates[number]);
    } else {
      openList.Lower(neighbour, estimates[number]);
    }
  }
}

// The way is measured first, so that it fills a list of the right length from the back.
std::vector<Province*> Pathfinder::TraceBack(int start, int goal) const {
  std::size_t length = 1;
  for (int node = goal; node != start; node = predecessors[node]) ++length;
  std::vector<Province*> path(length);
  for (int node = goal; length > 0; node = predecessors[node]) path[--length] = world.Provinces()[node];
  return path;
}

}  // namespace hexfront
