/*
 * Hands out path searches to the calling thread and the helpers through one shared cursor. Plan
 * sets up a batch under the mutex, wakes the helpers and then runs the same WorkThrough as they
 * do. There a plan is claimed under the mutex, searched without it, and counted in plansAtWork
 * until its answers are written. Plan returns once that count is zero, so the caller can then read
 * the answers without a lock.
 */
#include "rules/military/PathPlanner.h"

#include <system_error>

#include "world/Province.h"

namespace hexfront {

PathPlanner::PathPlanner(WorldController& world, int threadCount) {
  for (int number = 0; number < threadCount; ++number) {
    searchers.push_back({.Finder = std::make_unique<Pathfinder>(world)});
  }
  // A machine that refuses more threads plans with those it has given, if only with the calling one.
  try {
    for (std::size_t searcher = 1; searcher < searchers.size(); ++searcher) {
      helpers.emplace_back([this, searcher] { Help(searcher); });
    }
  } catch (const std::system_error&) {
    // Searchers without a thread are dropped: with four searchers and only one helper started, two
    // remain, the first being the calling thread's.
    searchers.resize(helpers.size() + 1);
  }
}

PathPlanner::~PathPlanner() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  workIsThere.notify_all();
  for (std::thread& helper : helpers) helper.join();
}

void PathPlanner::Plan(std::vector<Pathfinder::Plan>& work, std::uint64_t generation,
                       const NodeMap& holders) {
  {
    const std::lock_guard lock(mutex);
    plans = &work;
    mapGeneration = generation;
    model = &holders;
    nextPlan = 0;
    ++batch;
  }
  workIsThere.notify_all();
  WorkThrough(searchers.front());
  std::unique_lock lock(mutex);
  // No plan is left to claim once the call above returns, so a count of zero means that the batch
  // is finished.
  workIsDone.wait(lock, [&] { return plansAtWork == 0; });
  // A helper that wakes after this sees null and leaves the caller's list alone.
  plans = nullptr;
}

void PathPlanner::Help(std::size_t searcher) {
  std::uint64_t batchDone = 0;
  while (true) {
    {
      std::unique_lock lock(mutex);
      workIsThere.wait(lock, [&] { return stopping || batch != batchDone; });
      if (stopping) return;
      batchDone = batch;
    }
    WorkThrough(searchers[searcher]);
  }
}

void PathPlanner::WorkThrough(Searcher& searcher) {
  Pathfinder& pathfinder = *searcher.Finder;
  while (true) {
    Pathfinder::Plan* plan = nullptr;
    std::uint64_t generation = 0;
    const NodeMap* holders = nullptr;
    {
      const std::lock_guard lock(mutex);
      if (!plans || nextPlan == plans->size()) return;
      plan = &(*plans)[nextPlan++];
      generation = mapGeneration;
      holders = model;
      ++plansAtWork;
    }
    if (searcher.MapGeneration != generation)
      pathfinder.nodeMap = std::make_unique<NodeMap>(pathfinder.world);
    searcher.MapGeneration = generation;
    pathfinder.nodeMap->FollowHolders(*holders);
    pathfinder.InitializeMap(*plan->Asked.Perspective);
    for (const auto& [from, to] : plan->Asked.Ways) {
      const std::pair trip{from->Index(), to->Index()};
      if (pathfinder.knownPaths.contains(trip)) continue;
      Pathfinder::Answer& answer = plan->Answers.emplace_back(Pathfinder::Answer{.Trip = trip});
      // Set anew for each answer, since adding one may move those before it in memory.
      pathfinder.reachedNodes = &answer.Reached;
      answer.Path = pathfinder.GetPath(*from, *to);
    }
    pathfinder.reachedNodes = nullptr;
    plan->Seen = pathfinder.nodeMap->CurrentView();
    bool allAreDone = false;
    {
      const std::lock_guard lock(mutex);
      allAreDone = --plansAtWork == 0;
    }
    if (allAreDone) workIsDone.notify_one();
  }
}

}  // namespace hexfront
