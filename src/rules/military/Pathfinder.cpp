#include "rules/military/Pathfinder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <set>
#include <thread>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/Lists.h"
#include "rules/military/NodeMap.h"
#include "rules/military/PathPlanner.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {

namespace {

// Weighs edges as ExpandNode does, with the very same operations, but four at a time, for as many whole fours
// as there are. Returns the number of edges weighed; ExpandNode's own loop weighs the rest, and all of them
// where the processor has no such vectors.
std::size_t WeighFourAtATime([[maybe_unused]] std::span<const NodeMap::Link> edges,
                             [[maybe_unused]] std::span<const float> costs,
                             [[maybe_unused]] std::span<const Vec2> positions, [[maybe_unused]] float walked,
                             [[maybe_unused]] Vec2 toPos, [[maybe_unused]] float* estimates,
                             [[maybe_unused]] std::uint64_t& shorter) {
  std::size_t number = 0;
#if defined(__SSE2__)
  static_assert(sizeof(NodeMap::Link) == 2 * sizeof(float) &&
                offsetof(NodeMap::Link, Length) == sizeof(float));
  const __m128 walkedSoFar = _mm_set1_ps(walked);
  const __m128 toX = _mm_set1_ps(toPos.x);
  const __m128 toY = _mm_set1_ps(toPos.y);
  const auto positionOf = [&](const NodeMap::Link& edge) {
    return _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(&positions[edge.To]));
  };
  for (; number + 4 <= edges.size(); number += 4) {
    const NodeMap::Link* four = &edges[number];
    // Each two links hold two lengths, and each two positions two x and two y.
    const __m128 firstLinks = _mm_loadu_ps(reinterpret_cast<const float*>(four));
    const __m128 lastLinks = _mm_loadu_ps(reinterpret_cast<const float*>(four + 2));
    const __m128 lengths = _mm_shuffle_ps(firstLinks, lastLinks, _MM_SHUFFLE(3, 1, 3, 1));
    const __m128 firstPositions = _mm_movelh_ps(positionOf(four[0]), positionOf(four[1]));
    const __m128 lastPositions = _mm_movelh_ps(positionOf(four[2]), positionOf(four[3]));
    const __m128 dx = _mm_sub_ps(_mm_shuffle_ps(firstPositions, lastPositions, _MM_SHUFFLE(2, 0, 2, 0)), toX);
    const __m128 dy = _mm_sub_ps(_mm_shuffle_ps(firstPositions, lastPositions, _MM_SHUFFLE(3, 1, 3, 1)), toY);
    const __m128 costsBefore =
        _mm_setr_ps(costs[four[0].To], costs[four[1].To], costs[four[2].To], costs[four[3].To]);

    const __m128 ways = _mm_add_ps(walkedSoFar, lengths);
    const __m128 distances = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)));
    _mm_storeu_ps(estimates + number, _mm_add_ps(ways, distances));
    const auto fourShorter = static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(ways, costsBefore)));
    shorter |= std::uint64_t{fourShorter} << number;
  }
#endif
  return number;
}

// Past a few threads the searches wait on memory more than on the processor.
constexpr int MostThreads = 8;
// Fewer ways than these are not worth a map set up for them.
constexpr std::size_t SmallestShare = 4;
constexpr int SharesPerThread = 4;

}  // namespace

Pathfinder::Pathfinder(WorldController& world) : world(world) {}

Pathfinder::~Pathfinder() = default;

void Pathfinder::InitializeMap(const Nation& nation, bool fullReset) {
  perspective = &nation;
  if (!nodeMap || fullReset) {
    nodeMap = std::make_unique<NodeMap>(world);
    ++mapGeneration;
    ForgetPlans();
  }
  nodeMap->UpdateMap(nation);
  costs = nodeMap->StartCosts();
  predecessors.resize(costs.size());
  reached.resize(costs.size());
  openList.Resize(costs.size());
  knownPaths.clear();
  TakeOverPlans(nation);
}

void Pathfinder::PlanAhead(const std::vector<Trips>& trips) {
  ForgetPlans();
  if (threadCount == 1 || !nodeMap) return;
  if (!planner) planner = std::make_unique<PathPlanner>(world, threadCount);
  // A large nation's ways are shared out, and the largest shares go first, so that no thread is left with
  // much to do when the others are done.
  std::size_t ways = 0;
  for (const Trips& nation : trips) ways += nation.Ways.size();
  const std::size_t share =
      std::max(SmallestShare, ways / static_cast<std::size_t>(threadCount * SharesPerThread));
  for (const Trips& nation : trips) {
    for (std::size_t first = 0; first < nation.Ways.size(); first += share) {
      const auto last = std::min(first + share, nation.Ways.size());
      plans.push_back({.Asked = {.Perspective = nation.Perspective,
                                 .Ways = {nation.Ways.begin() + first, nation.Ways.begin() + last}}});
    }
  }
  std::ranges::stable_sort(plans, std::ranges::greater(),
                           [](const Plan& plan) { return plan.Asked.Ways.size(); });
  for (std::size_t number = 0; number < plans.size(); ++number) {
    const auto index = static_cast<std::size_t>(plans[number].Asked.Perspective->Index());
    if (plansOf.size() <= index) plansOf.resize(index + 1);
    plansOf[index].push_back(number);
  }
  nodeMap->RefreshHolders();
  planner->Plan(plans, mapGeneration, *nodeMap);
}

void Pathfinder::ForgetPlans() {
  plans.clear();
  plansOf.clear();
}

void Pathfinder::UseThreads(int count) {
  threadCount = std::clamp(count, 1, MostThreads);
  planner.reset();
  ForgetPlans();
}

int Pathfinder::DefaultThreadCount() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MostThreads);
}

// Each plan serves once: the corps phase sets the map up at most once for each nation. Where troops have
// moved in the meantime, an answer holds when its search reached none of the places that look different now.
// The rest are searched again at once, together, since the map that the nation sees is now final.
void Pathfinder::TakeOverPlans(const Nation& nation) {
  const auto index = static_cast<std::size_t>(nation.Index());
  if (index >= plansOf.size() || plansOf[index].empty()) return;
  Trips left{.Perspective = &nation};
  for (const std::size_t number : std::exchange(plansOf[index], {})) {
    TakeWhatHolds(plans[number]);
    left.Ways.insert(left.Ways.end(), plans[number].Asked.Ways.begin(), plans[number].Asked.Ways.end());
  }
  SearchTogether(left);
}

void Pathfinder::TakeWhatHolds(Plan& plan) {
  if (nodeMap->Shows(plan.Seen)) {
    TakeAnswers(plan);
  } else if (nodeMap->SharesHolders(plan.Seen)) {
    const std::vector<int> changes = nodeMap->ChangesSince(plan.Seen);
    changedNodes.resize(costs.size());
    for (const int node : changes) changedNodes[node] = 1;
    const auto isChanged = [&](int node) { return changedNodes[node] != 0; };
    std::erase_if(plan.Answers,
                  [&](const Answer& answer) { return std::ranges::any_of(answer.Reached, isChanged); });
    for (const int node : changes) changedNodes[node] = 0;
    TakeAnswers(plan);
  }
}

void Pathfinder::TakeAnswers(Plan& plan) {
  for (Answer& answer : plan.Answers) knownPaths.emplace(answer.Trip, std::move(answer.Path));
}

// The ways not yet known, dealt out among the threads. Each sets its map up for the nation as this one is.
void Pathfinder::SearchTogether(const Trips& trips) {
  std::vector<Plan> shares;
  std::set<std::pair<int, int>> dealt;
  for (const auto& [from, to] : trips.Ways) {
    const std::pair trip{from->Index(), to->Index()};
    if (knownPaths.contains(trip) || !dealt.insert(trip).second) continue;
    const std::size_t share = (dealt.size() - 1) % static_cast<std::size_t>(threadCount);
    if (share == shares.size()) shares.push_back({.Asked = {.Perspective = trips.Perspective}});
    shares[share].Asked.Ways.emplace_back(from, to);
  }
  if (shares.size() < 2) return;
  // Where provinces changed hands since the planning, the set-up found new holders but left their regions
  // for later, and the other maps follow both.
  nodeMap->RefreshHolders();
  planner->Plan(shares, mapGeneration, *nodeMap);
  for (Plan& share : shares) {
    if (nodeMap->Shows(share.Seen)) TakeAnswers(share);
  }
}

const std::vector<Province*>& Pathfinder::GetPath(const Province& from, const Province& to) {
  const auto [known, isNew] = knownPaths.try_emplace({from.Index(), to.Index()});
  if (!isNew) return known->second;
  if (reachedNodes) *reachedNodes = {from.Index(), to.Index()};
  if (nodeMap->MayLeadTo(from.Index(), to.Index())) known->second = Search(from.Index(), to.Index());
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

  const auto reachedNow = std::span(reached).first(std::exchange(reachedCount, 0));
  if (reachedNodes) reachedNodes->insert(reachedNodes->end(), reachedNow.begin(), reachedNow.end());
  for (const int node : reachedNow) costs[node] = NodeMap::Unreached;
  costs[start] = costOfStart;
  return found ? TraceBack(start, goal) : std::vector<Province*>();
}

// It is the innermost loop of the search, and kept in it, so that the search's arrays stay at hand from one
// node to the next. The processor cannot foresee which edges give a shorter way. So all of them are weighed
// first, without a branch, and those that do are noted as the bits of a word.
[[gnu::always_inline]] inline void Pathfinder::ExpandNode(int node, Vec2 toPos) {
  const float walked = std::exchange(costs[node], NodeMap::Closed);
  const auto edges = nodeMap->EdgesOf(node);
  std::array<float, Province::MostNeighbours> estimates;
  std::uint64_t shorter = 0;
  std::size_t number =
      WeighFourAtATime(edges, costs, nodeMap->Positions(), walked, toPos, estimates.data(), shorter);
  for (; number < edges.size(); ++number) {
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
