#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "base/Vec2.h"
#include "rules/military/PriorityNodeQueue.h"

namespace hexfront {

class Nation;
class NodeMap;
class Province;
class WorldController;

// Finds the way from one province to another, by an A* search over the map as one nation sees it. It holds
// one view at a time: a caller sets it up for a nation and then asks for that nation's paths.
class Pathfinder {
public:
  explicit Pathfinder(WorldController& world);
  ~Pathfinder();

  // A full reset is needed once provinces, their neighbours or their terrain have changed.
  void InitializeMap(const Nation& nation, bool fullReset = false);
  const Nation* Perspective() const { return perspective; }

  // Both ends are included; empty when there is no way. It sees the map as of the latest InitializeMap, and
  // the answer is kept until the next.
  const std::vector<Province*>& GetPath(const Province& from, const Province& to);

  // Whether what it keeps from one view to the next agrees with the map.
  bool CachesAreSound() const;

private:
  std::vector<Province*> Search(int start, int goal);
  void ExpandNode(int node, Vec2 toPos);
  std::vector<Province*> TraceBack(int start, int goal) const;

  WorldController& world;
  const Nation* perspective = nullptr;
  std::unique_ptr<NodeMap> nodeMap;
  // The answers given for the present view, by start and goal. Corps often march together.
  std::map<std::pair<int, int>, std::vector<Province*>> knownPaths;

  PriorityNodeQueue openList;
  // The cost that a new way to each node must beat. No way can for a closed or impassable node, so that one
  // comparison settles an edge. These are the node map's start costs, which each search puts back as it ends.
  std::span<float> costs;
  std::vector<int> predecessors;
  // The nodes whose costs the running search has changed are the first `reachedCount`. A node is reached
  // once at most, so the list is as long as the map and never grows in the middle of a search.
  std::vector<int> reached;
  std::size_t reachedCount = 0;
};

}  // namespace hexfront
