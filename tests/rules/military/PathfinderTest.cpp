/*
 * Checks the route search on small drawn maps and against a second, simple search that has to find
 * the very same paths. InitializeMap takes one nation's view of the map and GetPath answers from
 * it until the next set-up, so a test builds the simple search in the same state and may stir the
 * world afterwards. PlanAhead prepares answers for many nations, which must equal a fresh search.
 * The queue tests fix the order of equal and lowered nodes, which can decide the path that wins.
 */
#include <list>
#include <map>

#include <gmock/gmock.h>

#include "base/Lists.h"
#include "base/Random.h"
#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/ContractWar.h"
#include "rules/military/Pathfinder.h"
#include "support/TestArmies.h"

namespace hexfront {
namespace {

using Path = std::vector<Province*>;

// The length counts both ends, so 1 means staying in place and 0 means no way. Each call sets up
// the view of A anew, which lets a test change contracts or troops between calls.
std::size_t PathLength(const TestWorld& game, int from, int to) {
  game->Pathfinder().InitializeMap(game['A']);
  return game->Pathfinder().GetPath(game.At(from), game.At(to)).size();
}

TEST(Pathfinder, OnlyOwnAlliedAndEnemyLandCanBeEntered) {
  TestWorld game({"ABCA.A"}, ArmyData());
  EXPECT_EQ(PathLength(game, 1, 1), 1u);
  EXPECT_EQ(PathLength(game, 0, 1), 0u);
  game.AddCorps('A', game.At(1));
  EXPECT_EQ(PathLength(game, 1, 0), 2u) << "troops can leave neutral land";
  game.Sign(ContractKind::Alliance, 'A', 'B');
  EXPECT_EQ(PathLength(game, 0, 3), 0u);
  game['A'].Diplomacy.Send(ContractKind::War, game['C']);
  EXPECT_EQ(PathLength(game, 0, 3), 4u) << "the declaration is enough";
  EXPECT_EQ(PathLength(game, 0, 5), 0u);
}

TEST(Pathfinder, WarClosesBlockadedCoastsAndAbandonedProvinces) {
  TestWorld game({"AAA~~B"}, ArmyData());
  game.AddCorps('B', game.At(3));
  Corps& beaten = game.AddCorps('A', game.At(0));
  // A surrendered corps with province 1 as its old place makes A count that province as abandoned.
  // At peace this closes nothing, and the way from 0 to 4 runs through it, five provinces long.
  beaten.OldPlace = &game.At(1);
  beaten.Surrendered = true;
  EXPECT_EQ(PathLength(game, 0, 4), 5u);

  game.Sign(ContractKind::War, 'A', 'B');
  EXPECT_EQ(PathLength(game, 2, 1), 0u);
  EXPECT_EQ(PathLength(game, 2, 3), 0u);
  // The way is 4, 3, 2. An enemy fleet closes only the step from land onto its water, not a step
  // between waters or onto land.
  EXPECT_EQ(PathLength(game, 4, 2), 3u) << "the blockade can be met from the sea";
}

TEST(Pathfinder, CrossesAMapOfMoreProvincesThanSmallIndicesCanCount) {
  const std::string row(40'000, 'A');
  TestWorld game({row}, ArmyData());
  const Path path = game->Pathfinder().GetPath(game.At(0), game.At(39'999));
  ASSERT_EQ(path.size(), 40'000u);
  EXPECT_EQ(path[33'000], &game.At(33'000));
  EXPECT_EQ(path.back(), &game.At(39'999));
}

// The search without any shortcut: every edge stored, and a plain linked list of open nodes.
class PlainPathfinder {
public:
  explicit PlainPathfinder(const Nation& nation) : nation(nation) {
    const WorldController& world = nation.World();
    for (const Nation* other : world.Nations()) {
      if (other == &nation) continue;
      if (nation.Diplomacy.HasActive<ContractAlliance>(nation, *other)) allies.push_back(other);
      if (nation.Diplomacy.HasActive<ContractWar>(nation, *other) ||
          nation.Diplomacy.HasSentOffer<ContractWar>(*other)) {
        enemies.push_back(other);
      }
    }
    // Troops on neutral land need steps out of it, though nobody may step in. A province that a
    // later loop adds again gets its edges twice, which does no harm: the second copy offers no
    // smaller G and is skipped.
    for (const Corps* corps : world.GetCorpsOf(nation)) {
      Province& place = corps->GetPlace();
      if (!place.IsWater() && place.OwnedBy() != &nation && place.ControlledBy() != &nation)
        AddEdges({&place});
    }
    AddEdges(world.GetControlledProvinces_Internal(nation).Items());
    for (const Nation* enemy : enemies)
      AddEdges(world.GetControlledProvinces_Internal(*enemy).Items(), enemy);
    for (const Nation* ally : allies) AddEdges(world.GetControlledProvinces_Internal(*ally).Items());
    AddEdges(world.GetAllWaters_Internal());
  }

  // Takes the node first in the list, which is sorted by the way so far plus the straight distance
  // left. Each node carries its whole path, so no links need to be followed back. Equal ends give
  // the start alone, and an empty path means no way.
  Path GetPath(Province* from, const Province* to) {
    std::map<Province*, Node> nodes{{from, {.Way = {from}}}};
    for (std::list<Province*> open{from}; !open.empty();) {
      Province* current = open.front();
      open.pop_front();
      if (current == to) return nodes[current].Way;
      nodes[current].Closed = true;
      for (Province* next : edges[current]) {
        const float g = nodes[current].G + Distance(current->Position, next->Position);
        const bool known = nodes.contains(next);
        // A closed node is not opened again, even for a shorter way. The path found thus depends
        // on the order of the open nodes and need not be the shortest, so that order has to match
        // the real queue.
        if (known && (nodes[next].Closed || g >= nodes[next].G)) continue;
        const float f = g + Distance(next->Position, to->Position);
        nodes[next] = {f, g, false, nodes[current].Way};
        nodes[next].Way.push_back(next);
        // A new node goes before the first one with a greater estimate, and so behind its equals.
        // A known node gets its lower F but keeps its place in the list.
        if (!known)
          open.insert(std::ranges::find_if(open, [&](Province* p) { return nodes[p].F > f; }), next);
      }
    }
    return {};
  }

private:
  struct Node {
    float F = 0;
    float G = 0;
    bool Closed = false;
    Path Way;
  };

  void AddEdges(const Path& startSet, const Nation* enemy = nullptr) {
    for (Province* from : startSet) {
      for (Province* to : from->Neighbours) {
        // The first test matters for a nation in both lists, such as an ally on whom war was just
        // declared. CanStep treats its land as friendly and would close an abandoned province, but
        // a step within its land stays open.
        if ((enemy && to->ControlledBy() == enemy) || CanStep(*from, *to)) edges[from].push_back(to);
      }
    }
  }

  // Land held by neither the nation, an ally nor an enemy is closed. Enemy land is open even if
  // abandoned, while own, allied and sea provinces close when abandoned, though only if there is
  // an enemy.
  bool CanStep(const Province& from, const Province& to) const {
    const auto isEnemy = [&](const Nation* other) { return Contains(enemies, other); };
    if (to.IsWater() && !from.IsWater() && std::ranges::any_of(to.GetNationsOnIt(), isEnemy)) return false;
    const bool friendly = to.IsWater() || to.ControlledBy() == &nation || Contains(allies, to.ControlledBy());
    return friendly ? enemies.empty() || !to.AbandonedBy(nation) : isEnemy(to.ControlledBy());
  }

  const Nation& nation;
  std::vector<const Nation*> allies;
  std::vector<const Nation*> enemies;
  std::map<const Province*, Path> edges;
};

// Scatters wars, alliances, occupations and troops, some of them beaten.
void Stir(WorldController& world) {
  Random& random = world.Random();
  for (const ContractKind kind : {ContractKind::Alliance, ContractKind::War}) {
    Nation& sender = *random.Pick(world.Nations());
    Nation& receiver = *random.Pick(world.Nations());
    if (&sender == &receiver || sender.Diplomacy.HasActive(kind)) continue;
    const auto offer = sender.Diplomacy.Send(kind, receiver);
    if (random.Chance(0.7f)) receiver.Diplomacy.Accept(*offer);
  }
  for (int i = 0; i < 30; ++i) {
    Province& place = *random.Pick(world.Provinces());
    Nation& nation = *random.Pick(world.Nations());
    Corps& corps = world.CreateCorps(nation, place);
    // A neighbour as old place and an even chance of surrender make some provinces count as
    // abandoned. Nothing placed here is removed, so repeated calls fill the world further.
    corps.OldPlace = random.Pick(place.Neighbours);
    corps.Surrendered = random.Chance(0.5f);
    if (!place.IsWater() && random.Chance(0.3f)) world.SetProvinceController(place, &nation);
  }
}

TEST(Pathfinder, FindsExactlyThePathsOfThePlainSearchAsTheMapWasAtSetUp) {
  const auto world = WorldController::SetupWorld(ShippedData(), 7, 20, 20, 6);
  Random& random = world->Random();
  int found = 0;
  for (int view = 0; view < 18; ++view) {
    const Nation& nation = *world->Nations()[view % world->Nations().size()];
    world->Pathfinder().InitializeMap(nation);
    PlainPathfinder plain(nation);
    Stir(*world);
    for (int search = 0; search < 25; ++search) {
      // The army is read after the stirring, so some searches start where a corps has only just
      // appeared and the view may know no step out. Both searches must then agree that there is no
      // way.
      const std::vector<Corps*> army = world->GetCorpsOf(nation);
      Province* from =
          search % 2 && !army.empty() ? &random.Pick(army)->GetPlace() : random.Pick(world->Provinces());
      const Province* to = random.Pick(world->Provinces());
      const Path path = world->Pathfinder().GetPath(*from, *to);
      ASSERT_EQ(path, plain.GetPath(from, to)) << "view " << view << ", search " << search;
      found += path.size() > 1;
    }
  }
  // Without this count the test would also pass if almost all answers were empty paths.
  EXPECT_GT(found, 50);
}

// Forty ways between provinces drawn at random, for each nation.
std::vector<Pathfinder::Trips> RandomTrips(WorldController& world) {
  std::vector<Pathfinder::Trips> planned;
  for (const Nation* nation : world.Nations()) {
    Pathfinder::Trips& trips = planned.emplace_back(Pathfinder::Trips{.Perspective = nation});
    for (int trip = 0; trip < 40; ++trip) {
      trips.Ways.emplace_back(world.Random().Pick(world.Provinces()), world.Random().Pick(world.Provinces()));
    }
  }
  return planned;
}

// Ways planned ahead for every nation, after which troops move, some of them in sight of a nation's search
// and some not, before each nation in turn sets the map up.
TEST(Pathfinder, AnswersPlannedAheadHoldOnlyWhileTheMapLooksTheSame) {
  const auto world = WorldController::SetupWorld(ShippedData(), 7, 20, 20, 6);
  Pathfinder& pathfinder = world->Pathfinder();
  pathfinder.UseThreads(3);
  Random& random = world->Random();
  int found = 0;
  for (int round = 0; round < 12; ++round) {
    Stir(*world);
    std::vector<Pathfinder::Trips> planned = RandomTrips(*world);
    pathfinder.PlanAhead(planned);
    for (const Pathfinder::Trips& trips : planned) {
      // About a fifth of one random nation's corps step to a neighbour before each set-up. The
      // moves add up, so the map drifts further from the planned one with each nation.
      for (Corps* corps : world->GetCorpsOf(*random.Pick(world->Nations()))) {
        if (random.Chance(0.2f)) corps->SetPlace(*random.Pick(corps->GetPlace().Neighbours));
      }
      pathfinder.InitializeMap(*trips.Perspective);
      PlainPathfinder plain(*trips.Perspective);
      for (const auto& [from, to] : trips.Ways) {
        const Path path = pathfinder.GetPath(*from, *to);
        ASSERT_EQ(path, plain.GetPath(const_cast<Province*>(from), to)) << "round " << round;
        found += path.size() > 1;
      }
    }
    pathfinder.ForgetPlans();
  }
  EXPECT_GT(found, 50);
}

// A province that changes hands after the planning voids every plan, and the ways are searched anew.
TEST(Pathfinder, AnswersPlannedAheadGiveWayWhenAProvinceChangesHands) {
  const auto world = WorldController::SetupWorld(ShippedData(), 7, 20, 20, 6);
  Pathfinder& pathfinder = world->Pathfinder();
  pathfinder.UseThreads(3);
  Random& random = world->Random();
  Stir(*world);
  std::vector<Pathfinder::Trips> planned = RandomTrips(*world);
  pathfinder.PlanAhead(planned);
  Province* handed = nullptr;
  while (!handed || handed->IsWater()) handed = random.Pick(world->Provinces());
  world->SetProvinceController(*handed, random.Pick(world->Nations()));
  world->SetProvinceOwner(*handed, handed->ControlledBy());
  for (const Pathfinder::Trips& trips : planned) {
    pathfinder.InitializeMap(*trips.Perspective);
    PlainPathfinder plain(*trips.Perspective);
    for (const auto& [from, to] : trips.Ways) {
      ASSERT_EQ(pathfinder.GetPath(*from, *to), plain.GetPath(const_cast<Province*>(from), to));
    }
  }
  pathfinder.ForgetPlans();
}

TEST(PriorityNodeQueue, ALoweredNodeKeepsItsPlaceAndIsPassedByLaterOnes) {
  PriorityNodeQueue queue(5);
  queue.Push(0, 5);
  queue.Push(1, 9);
  queue.Push(2, 5);
  queue.Lower(1, 1);
  queue.Push(3, 6);
  // Node 1 stays last when it falls from 9 to 1, and node 3 with 6 finds nothing greater and goes
  // behind it. Node 4 with 3 stops before node 0 with 5, and so passes the lower node 1.
  queue.Push(4, 3);
  std::vector<int> order;
  while (!queue.IsEmpty()) order.push_back(queue.Pop());
  EXPECT_THAT(order, testing::ElementsAre(4, 0, 2, 1, 3));
}

// Long lists, many equal estimates and many lowered nodes: the list walks far, and in steps of several.
TEST(PriorityNodeQueue, KeepsTheOrderOfAPlainListOnLongWalks) {
  constexpr int Nodes = 3000;
  PriorityNodeQueue queue(Nodes);
  std::list<std::pair<int, float>> plain;  // head first
  Random random(11);
  for (int node = 0; node < Nodes; ++node) {
    const float estimate = static_cast<float>(random.Range(0, 60));
    queue.Push(node, estimate);
    plain.insert(std::ranges::find_if(plain, [&](const auto& entry) { return entry.second > estimate; }),
                 {node, estimate});
    if (random.Chance(0.3f)) {
      auto& lowered = *std::next(plain.begin(), random.Range(0, Count(plain)));
      lowered.second -= static_cast<float>(random.Range(1, 20));
      queue.Lower(lowered.first, lowered.second);
    }
    // One node enters per turn and 0.4 leave on average, so about 1,800 of the 3,000 are left at
    // the end and the walks grow longer.
    if (random.Chance(0.4f)) {
      ASSERT_EQ(queue.Pop(), plain.front().first);
      plain.pop_front();
    }
  }
  for (; !plain.empty(); plain.pop_front()) ASSERT_EQ(queue.Pop(), plain.front().first);
  EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
}  // namespace hexfront
