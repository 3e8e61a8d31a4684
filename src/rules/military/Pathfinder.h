#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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

  // Both ends are included; empty when there is no way. It sees the map as of the latest InitializeMap.
  std::vector<Province*> GetPath(const Province& from, const Province& to);

private:
  static constexpr int NoNode = -1;

  // What a search knows of a node. It counts only when it bears the number of the running search, so nothing
  // has to be reset between searches.
  struct Visit {
    std::uint64_t Search = 0;
    float G = 0;
    int Predecessor = NoNode;
    bool Closed = false;
  };

  void ExpandNode(int node, int goal);
  std::vector<Province*> TraceBack(int goal) const;

  WorldController& world;
  const Nation* perspective = nullptr;
  std::unique_ptr<NodeMap> nodeMap;
  PriorityNodeQueue openList;
  std::vector<Visit> visits;
  std::uint64_t search = 0;
};

}  // namespace hexfront
