/*
 * Checks which provinces a player's standing orders cover, when an order may be given, how corps
 * are shared among orders, and what survives loading or the loss of a target. The worlds are a
 * single row of letters, so a province index is the column in the string, with '~' as water. Tests
 * add orders through the manager, then call its DoNextRound to share out and send corps, or
 * game.Play where a full round must pass. SpreadCorps is tested apart, on plain lists of corps and
 * targets.
 */
#include <gmock/gmock.h>

#include "ai/orders/SpreadCorps.h"
#include "ai/orders/StrategicManager.h"
#include "ai/orders/StrategicOrder.h"
#include "support/TestArmies.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

// The player has three provinces on the border to C, one on the border to B, and one beach.
class StandingOrders : public testing::Test {
protected:
  StandingOrders() { game.PlayAs('A'); }

  // Asks the game for its player at each call, so it can be used again after game.Load, as the
  // defence test does.
  StrategicManager& Manager() const { return game->Player().StrategicManager(); }
  void AddCorps(int count, const char* kind = "Rifles") const {
    for (int i = 0; i < count; ++i) game.AddCorps('A', game.At(2), 1, kind);
  }
  // Each call goes through AddOrder, which refuses neither a repeat nor a defence in peacetime.
  // Whether an order may be given has to be asked through CanBeGiven, as Objection does.
  std::vector<int> Covered(OrderKind kind, Nation* target = nullptr) const {
    std::vector<int> indexes;
    for (const Province* province : Manager().AddOrder(kind, target).GetTargetProvinces()) {
      indexes.push_back(province->Index());
    }
    return indexes;
  }
  std::string Objection(OrderKind kind, const Nation* target = nullptr) const {
    // Starts non-empty so that CanBeGiven has to clear the reason itself when it allows the order;
    // a reason left untouched would fail the check below.
    std::string reason = "stale";
    const bool allowed = Manager().MakeOrder(kind)->CanBeGiven(reason, target);
    EXPECT_EQ(allowed, reason.empty());
    return reason;
  }

  TestWorld game{{"BAAACACA~"}, ArmyData()};
};

TEST_F(StandingOrders, EachKindCoversItsProvinces) {
  EXPECT_THAT(Covered(OrderKind::ProtectBorders), ElementsAre(1, 3, 5, 7));
  EXPECT_THAT(Covered(OrderKind::ProtectBordersTo, &game['B']), ElementsAre(1));
  EXPECT_THAT(Covered(OrderKind::ProtectBeaches), ElementsAre(7));
  EXPECT_THAT(Covered(OrderKind::CentralizeTroops), ElementsAre(3));
  EXPECT_THAT(Covered(OrderKind::DefendNation), ElementsAre());
  game.Sign(ContractKind::War, 'C', 'A');
  EXPECT_THAT(Covered(OrderKind::DefendNation), ElementsAre(3, 5, 7));

  // C now holds 3 and 7, and A holds 6. Defence narrows to 2, next to the lost 3, although 5 still
  // touches C at 4. Column 6, held by A but owned by C, appears in neither list, and with 7 gone
  // no beach is left.
  for (const int column : {3, 7}) game->SetProvinceController(game.At(column), &game['C']);
  game->SetProvinceController(game.At(6), &game['A']);
  EXPECT_THAT(Covered(OrderKind::DefendNation), ElementsAre(2));
  EXPECT_THAT(Covered(OrderKind::ProtectBorders), ElementsAre(1, 2, 5));
  EXPECT_THAT(Covered(OrderKind::ProtectBeaches), ElementsAre());
}

TEST_F(StandingOrders, AnOrderIsGivenOnceAndDefenceOnlyInWar) {
  Manager().AddOrder(OrderKind::ProtectBordersTo, &game['B']);
  Manager().AddOrder(OrderKind::DefendNation);
  EXPECT_EQ(Objection(OrderKind::ProtectBorders), "");
  EXPECT_EQ(Objection(OrderKind::ProtectBordersTo, &game['C']), "");
  EXPECT_THAT(Objection(OrderKind::ProtectBordersTo, &game['B']), testing::HasSubstr("already exists"));
  // The order exists in both calls, but the war is checked first: in peace the reason is the
  // missing war, and after signing it is the repeat.
  EXPECT_THAT(Objection(OrderKind::DefendNation), testing::HasSubstr("not in a war"));
  game.Sign(ContractKind::War, 'B', 'A');
  EXPECT_THAT(Objection(OrderKind::DefendNation), testing::HasSubstr("already exists"));
}

TEST_F(StandingOrders, CorpsAreSharedByProvincesCoveredAndANewOrderGetsItsShare) {
  AddCorps(8);
  StrategicOrder& wide = Manager().AddOrder(OrderKind::ProtectBordersTo, &game['C']);
  Manager().DoNextRound();
  EXPECT_EQ(wide.CorpsSet.size(), 8u);

  StrategicOrder& narrow = Manager().AddOrder(OrderKind::ProtectBordersTo, &game['B']);
  Manager().DoNextRound();
  // The border to C has the provinces 3, 5 and 7, the one to B just 1, so the 8 corps split as 8 *
  // 3 / 4 = 6 and 8 * 1 / 4 = 2. A corps here is one division with 40 organisation.
  EXPECT_EQ(wide.GetMaxOrg(), 6 * 40);
  EXPECT_EQ(narrow.GetMaxOrg(), 2 * 40);

  wide.SetActive(false);
  Manager().DoNextRound();
  EXPECT_EQ(narrow.CorpsSet.size(), 8u);
}

TEST_F(StandingOrders, AnUnsuitableFirstCorpsBlocksTheLeftovers) {
  AddCorps(1, "Border Guards");
  AddCorps(1);
  AddCorps(3, "Border Guards");
  Manager().AddOrder(OrderKind::ProtectBeaches, nullptr, Armytype::GuardsOnly);
  Manager().DoNextRound();
  EXPECT_THAT(DestinationsOf(game['A']), ElementsAre(7, 2, 7, 7, 7)) << "the budget skips other troops";

  Manager().DestroyAllOrders();
  Manager().RemoveDestroyed();
  // Without a war the defence covers no province, so it gets corps merely as leftovers. The guards
  // at the head of the list are taken, then the Rifles in second place stop the hand-out, and the
  // three guards behind them stay free.
  const StrategicOrder& idle = Manager().AddOrder(OrderKind::DefendNation, nullptr, Armytype::GuardsOnly);
  Manager().DoNextRound();
  EXPECT_EQ(idle.CorpsSet.size(), 1u);
}

TEST_F(StandingOrders, DefenceTakesAllCorpsAndWinsBackLostLand) {
  AddCorps(2);
  Manager().AddOrder(OrderKind::ProtectBorders);
  Manager().DoNextRound();
  game.Sign(ContractKind::War, 'C', 'A');
  game->SetProvinceController(game.At(3), &game['C']);
  // Sending a corps to the province it stands in replaces the march that the border order gave it.
  for (Corps* corps : game->GetCorpsOf(game['A'])) corps->MoveTo(corps->GetPlace());
  Manager().AddOrder(OrderKind::DefendNation, nullptr, Armytype::NoGuards);
  game.Play();

  const std::string savegame = game.Save();
  game.Load(savegame);
  EXPECT_EQ(game.Save(), savegame);
  // The defence has drawn both corps away from the border order, which stays in the list with
  // none.
  EXPECT_TRUE(Manager().Orders().at(0)->CorpsSet.empty());
  EXPECT_EQ(Manager().Orders().at(1)->CorpsSet.size(), 2u);
  EXPECT_EQ(Manager().Orders().at(1)->Troops, Armytype::NoGuards);
  game.Play();
  EXPECT_EQ(game.At(3).ControlledBy(), &game['A']);
}

TEST_F(StandingOrders, OutliveTheirCorpsButNotTheirTarget) {
  AddCorps(2);
  const Ref<StrategicOrder> order = &Manager().AddOrder(OrderKind::ProtectBordersTo, &game['B']);
  game.Play();
  game->Military().SuspendCorps(*order->CorpsSet.at(0));
  // Saving comes right after the suspension, before a round has tidied the order's list of corps.
  EXPECT_NO_THROW(game.Save());
  game.Play();
  EXPECT_EQ(order->CorpsSet.size(), 1u);

  game->DeleteNation(game['B']);
  // The order loses its provinces at once but is removed by the next round. The Ref then reads as
  // empty, where a plain reference would dangle.
  EXPECT_TRUE(order->GetTargetProvinces().empty());
  game.Play();
  EXPECT_FALSE(order);
}

// A savegame whose target nation no longer lives gives an order without a target. It still gets corps in the
// round in which it goes, but sends them nowhere.
TEST_F(StandingOrders, AnOrderLoadedWithoutItsTargetCoversNothingInItsLastRound) {
  AddCorps(1);
  const XmlDocument saved("savegame.xml", R"(<orders>
      <OrderProtectBordersTo target="999" type="all" active="True"><corps/></OrderProtectBordersTo>
    </orders>)");
  Manager().ParseFromXML(saved.Root());
  // The manager owns the order and drops it during the round, so a Ref is taken beforehand to ask
  // afterwards whether it still lives.
  const Ref<StrategicOrder> order = Manager().Orders().at(0).get();
  ASSERT_EQ(order->Target, nullptr);
  EXPECT_TRUE(order->GetTargetProvinces().empty());
  game.Play();
  EXPECT_FALSE(order);
  EXPECT_FALSE(game->GetCorpsOf(game['A']).at(0)->HasMoveOrder());
}

// The player's west coast lies on a sea of its own and its east coast on a lake that it shares with the enemy
// B. Defence against B covers a coast only while B holds a beach on that coast's water, so the army follows
// B's footholds from one sea to the other.
TEST(DefendNation, CoversEachCoastOnlyWhileTheEnemyHoldsABeachOnItsWater) {
  TestWorld game({"C~A.A~B"}, ArmyData());
  Nation& player = game.PlayAs('A');
  game.Sign(ContractKind::War, 'B', 'A');
  StrategicManager& manager = game->Player().StrategicManager();
  const StrategicOrder& defence = manager.AddOrder(OrderKind::DefendNation);
  const auto covered = [&] {
    std::vector<int> indexes;
    for (const Province* province : defence.GetTargetProvinces()) indexes.push_back(province->Index());
    return indexes;
  };
  for (int i = 0; i < 2; ++i) game.AddCorps('A', game.At(4), 1, "Rifles");
  manager.DoNextRound();
  EXPECT_THAT(covered(), ElementsAre(4));
  EXPECT_THAT(DestinationsOf(player), ElementsAre(4, 4));

  game->SetProvinceController(game.At(0), &game['B']);
  manager.DoNextRound();
  EXPECT_THAT(covered(), ElementsAre(2, 4));
  EXPECT_THAT(DestinationsOf(player), ElementsAre(2, 4));

  game->SetProvinceController(game.At(0), &game['C']);
  // No round runs in between: the covered provinces follow the map at once, whereas the corps
  // above were sent by DoNextRound.
  EXPECT_THAT(covered(), ElementsAre(4));
}

TEST(SpreadCorps, LevelsTheTargetsBySendingMovingAndSwapping) {
  struct Case {
    const char* Name;
    // Province and number of divisions.
    std::vector<std::pair<int, int>> Army;
    // How many provinces from the start of the row are targets; with 3 of them, province 3 lies
    // outside.
    int Targets;
    std::vector<int> Destinations;
  };
  // Divisions are levelled, not corps. Outsiders: target 0 holds 2, so the corps of 1, 2 and 1 go
  // to 1, 2 and 1, giving 2 everywhere. Move: 7 against 2 becomes 4 against 5 by sending the 3,
  // but 3 against 6 by sending the 4. Swap: from 6 against 4, sending a 3 gives 3 against 7, while
  // a 3 for a 2 gives 5 each. At 3 against 2, a swap just turns the gap of 1 around.
  const Case cases[] = {
      {"all on the first target", {{0, 1}, {0, 1}, {0, 1}}, 3, {1, 2, 0}},
      {"outsiders go to the emptiest", {{0, 2}, {3, 1}, {3, 2}, {3, 1}}, 3, {0, 1, 2, 1}},
      {"a move narrows the gap", {{0, 3}, {0, 4}, {1, 2}}, 2, {1, 0, 1}},
      {"only a swap narrows it", {{0, 3}, {0, 3}, {1, 2}, {1, 2}}, 2, {1, 0, 0, 1}},
      {"nothing narrows it", {{0, 3}, {1, 2}}, 2, {0, 1}},
      {"no targets", {{3, 1}}, 0, {3}},
  };
  for (const Case& test : cases) {
    TestWorld game({"AAAA"}, ArmyData());
    std::vector<Ref<Corps>> army;
    army.reserve(test.Army.size());
    for (const auto& [column, size] : test.Army)
      army.emplace_back(&game.AddCorps('A', game.At(column), size));
    SpreadCorps(army, {game->Provinces().begin(), game->Provinces().begin() + test.Targets});
    EXPECT_EQ(DestinationsOf(game['A']), test.Destinations) << test.Name;
  }
}

}  // namespace
}  // namespace hexfront
