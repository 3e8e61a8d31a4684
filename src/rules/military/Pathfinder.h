#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "base/Vec2.h"
#include "rules/military/PriorityNodeQueue.h"

namespace hexfront {

class Nation;
class NodeMap;
class PathPlanner;
class Province;
class WorldController;

// Finds the way from one province to another, by an A* search over the map as one nation sees it. It holds
// one view at a time: a caller sets it up for a nation and then asks for that nation's paths.
class Pathfinder {
public:
  // The ways that a nation's corps are expected to ask for, by start and goal.
  struct Trips {
    const Nation* Perspective = nullptr;
    std::vector<std::pair<const Province*, const Province*>> Ways;
  };

  explicit Pathfinder(WorldController& world);
  ~Pathfinder();

  // A full reset is needed once provinces, their neighbours or their terrain have changed.
  void InitializeMap(const Nation& nation, bool fullReset = false);
  const Nation* Perspective() const { return perspective; }

  // Both ends are included; empty when there is no way. It sees the map as of the latest InitializeMap, and
  // the answer is kept until the next.
  const std::vector<Province*>& GetPath(const Province& from, const Province& to);

  // Searches the trips now, spread over the threads, each on a map of its own, and returns when all are done.
  // A later InitializeMap for one of these nations takes over the answers whose searches saw nothing that has
  // changed since; ways that were not planned are searched when asked, as always. The world must not change
  // while it plans. With a single thread it plans nothing.
  void PlanAhead(const std::vector<Trips>& trips);
  void ForgetPlans();
  // Counting this thread; at least 1. By default as many as the machine has cores, up to a few.
  void UseThreads(int count);
  int CountThreads() const { return threadCount; }
  static int DefaultThreadCount();

  // Whether what it keeps from one view to the next agrees with the map.
  bool CachesAreSound() const;

private:
  friend class PathPlanner;
  using KnownPaths = std::map<std::pair<int, int>, std::vector<Province*>>;
  struct Answer;
  struct Plan;

  void TakeOverPlans(const Nation& nation);
  void TakeWhatHolds(Plan& plan);
  void TakeAnswers(Plan& plan);
  void SearchTogether(const Trips& trips);
  std::vector<Province*> Search(int start, int goal);
  void ExpandNode(int node, Vec2 toPos);
  std::vector<Province*> TraceBack(int start, int goal) const;

  WorldController& world;
  const Nation* perspective = nullptr;
  std::unique_ptr<NodeMap> nodeMap;
  // Counts the full resets, so that the planner's maps know when to follow.
  std::uint64_t mapGeneration = 0;
  // The answers given for the present view, by start and goal. Corps often march together.
  KnownPaths knownPaths;
  // Where a planning search notes the nodes it reached, if anywhere.
  std::vector<int>* reachedNodes = nullptr;
  // Marks the nodes that a changed map may show otherwise, while a plan is taken over.
  std::vector<std::uint8_t> changedNodes;

  int threadCount = DefaultThreadCount();
  std::unique_ptr<PathPlanner> planner;
  std::vector<Plan> plans;
  // The plans of each nation, by its index.
  std::vector<std::vector<std::size_t>> plansOf;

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
