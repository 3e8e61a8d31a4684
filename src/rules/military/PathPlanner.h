#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "rules/military/NodeMap.h"
#include "rules/military/Pathfinder.h"

namespace hexfront {

// One way searched ahead, with the nodes that the search reached, its start and its goal among them.
struct Pathfinder::Answer {
  std::pair<int, int> Trip;
  std::vector<Province*> Path;
  std::vector<int> Reached;
};

// The searches that one nation's corps will ask for, and their answers once planned.
struct Pathfinder::Plan {
  Trips Asked;
  NodeMap::View Seen;
  std::vector<Answer> Answers;
};

// Searches the paths of many nations at once: the calling thread and a few helper threads, started once, each
// with a path finder and a map of its own. The plans, each a nation's ways or a share of them, are handed out
// one at a time to whoever is free, so that the threads finish together.
class PathPlanner {
public:
  PathPlanner(WorldController& world, int threadCount);
  ~PathPlanner();
  PathPlanner(const PathPlanner&) = delete;
  PathPlanner& operator=(const PathPlanner&) = delete;

  // Maps of another generation than the one given are built anew first; all take their holders from the
  // given map.
  void Plan(std::vector<Pathfinder::Plan>& work, std::uint64_t generation, const NodeMap& holders);

private:
  struct Searcher {
    std::unique_ptr<hexfront::Pathfinder> Finder;
    std::uint64_t MapGeneration = 0;
  };

  void Help(std::size_t searcher);
  void WorkThrough(Searcher& searcher);

  std::vector<Searcher> searchers;
  std::vector<std::thread> helpers;

  std::mutex mutex;
  std::condition_variable workIsThere;
  std::condition_variable workIsDone;
  // All below under the mutex, except that each plan belongs to the thread that took it. The calling thread
  // waits only for the plans that others have taken: a helper that wakes late finds nothing left to do, so
  // that a busy machine slows the planning down no more than to one thread.
  std::vector<Pathfinder::Plan>* plans = nullptr;
  std::uint64_t mapGeneration = 0;
  const NodeMap* model = nullptr;
  std::size_t nextPlan = 0;
  // Counts the calls of Plan, so that a helper knows new work from work it has done.
  std::uint64_t batch = 0;
  int plansAtWork = 0;
  bool stopping = false;
};

}  // namespace hexfront
