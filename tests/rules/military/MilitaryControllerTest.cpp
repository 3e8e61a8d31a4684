#include <gmock/gmock.h>

#include "rules/military/MilitaryController.h"
#include "support/TestArmies.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

TEST(MilitaryController, SplitsUnitesAndDisbandsCorps) {
  TestWorld game({"AA"}, ArmyData());
  MilitaryController& military = game->Military();
  const Ref<Corps> first = &game.AddCorps('A', game.At(0), 3);
  first->MoveTo(game.At(1));
  Division* front = first->Divisions[0].get();
  Division* middle = first->Divisions[1].get();
  Division* rear = first->Divisions[2].get();

  military.SplitCorps({rear, front});
  Corps& second = *rear->GetCorps();
  EXPECT_EQ(second.Divisions.at(1).get(), front);
  EXPECT_TRUE(first->HasMoveOrder() && !second.HasMoveOrder());

  military.SplitCorps({middle});
  EXPECT_FALSE(first) << "a corps that is left empty is deleted";

  military.UniteCorps(game.At(0).GetCorps());
  EXPECT_THAT(game.At(0).GetCorps(), ElementsAre(&second));
  EXPECT_EQ(middle->GetCorps(), &second);

  military.SuspendCorps(second);
  EXPECT_FALSE(game->HasCorps(game['A']));
  EXPECT_EQ(game['A'].ResourceManpower.Amount, 3 * 7);
}

TEST(MilitaryController, OnlyCorpsAtRestRecover) {
  TestWorld game({"AB"}, ArmyData());
  SetSupplyRatios(game['A'], 1, 0.5f);
  const auto worn = [&](const char* kind, float org = 10) -> Corps& {
    return WithOrg(game.AddCorps('A', game.At(0), 1, kind), org);
  };
  worn("Rifles");
  worn("Tanks");
  worn("Rifles", 39);
  worn("Rifles").Surrendered = true;
  StartBattle(worn("Rifles"), game.AddCorps('B', game.At(1)));

  game->Military().RegenerateCorps();
  std::vector<float> orgs;
  for (const Corps* corps : game.At(0).GetCorps()) orgs.push_back(corps->GetOrg());
  EXPECT_THAT(orgs, ElementsAre(12, 11, 40, 10, 10));
}

// The corps has tried to enter the enemy's province on the right, a coast, land or a fleet's sea, and fights
// from where it was put back. Then it is ordered home, to stay where it is, or on as before.
TEST(MilitaryController, ANewOrderCallsOffOnlyAnAttackFromTheSeaOnACoast) {
  struct Case {
    const char* Map;
    int NewTarget;
    bool KeepsFighting;
  };
  const Case cases[] = {
      {"A~B", 0, false}, {"A~B", 1, false}, {"A~B", 2, true}, {"AAB", 0, true}, {"A~~B", 0, true}};
  for (const Case& test : cases) {
    const std::string name = fmt::format("{} ordered to {}", test.Map, test.NewTarget);
    TestWorld game({test.Map}, ArmyData());
    game.Sign(ContractKind::War, 'A', 'B');
    Corps& attacker = game.AddCorps('A', game.At(1));
    attacker.MoveTo(game.At(2));
    game.AddCorps('B', game.At(2));
    game.Play();
    ASSERT_TRUE(attacker.IsInBattleAttacker()) << name;

    game->Military().GiveOrderMove(attacker, game.At(test.NewTarget));
    EXPECT_EQ(attacker.IsInBattle(), test.KeepsFighting) << name;
    EXPECT_EQ(game.At(2).GetCorps().front()->IsInBattle(), test.KeepsFighting) << name;
    game.Play();
    EXPECT_EQ(attacker.IsInBattle(), test.KeepsFighting) << name;
    EXPECT_EQ(game->Military().Battles().empty(), !test.KeepsFighting) << name;
    EXPECT_EQ(&attacker.GetPlace(), &game.At(test.KeepsFighting ? 1 : test.NewTarget)) << name;
  }
}

// The fleet attacks a coast and is attacked by ships; elsewhere a battle has lost its defenders.
TEST(MilitaryController, CallingOffALandingLeavesEveryOtherBattleToTheRound) {
  TestWorld game({"A~BB", "~~~~"}, ArmyData());
  game.Sign(ContractKind::War, 'A', 'B');
  Corps& fleet = game.AddCorps('A', game.At(1));
  fleet.MoveTo(game.At(2));
  StartBattle(fleet, game.AddCorps('B', game.At(2)));
  StartBattle(game.AddCorps('B', game.At(1, 1)), fleet);
  Corps& besieger = game.AddCorps('A', game.At(2));
  Corps& gone = game.AddCorps('B', game.At(3));
  StartBattle(besieger, gone).LetLeave(gone);

  game->Military().GiveOrderMove(fleet, game.At(0));
  EXPECT_TRUE(fleet.IsInBattleDefender() && !fleet.IsInBattleAttacker());
  EXPECT_EQ(game->Military().Battles().size(), 2u);
  EXPECT_TRUE(besieger.IsInBattleAttacker()) << "it stands still for this round, as it would have";
  game.Play();
  EXPECT_EQ(game->Military().Battles().size(), 1u);
  EXPECT_EQ(&fleet.GetPlace(), &game.At(1)) << "the ships hold it, and its new order waits";
  EXPECT_EQ(fleet.GetMoveTarget(), &game.At(0));
}

TEST(MilitaryController, TrespassersGoHomeOrAreDisbanded) {
  TestWorld game({"AAABCDE"}, ArmyData());
  game.Sign(ContractKind::Alliance, 'A', 'C');
  game['A'].Diplomacy.Send(ContractKind::War, game['D']);
  Corps& trespasser = game.AddCorps('A', game.At(3));
  trespasser.MoveTo(game.At(4));
  game.AddCorps('A', game.At(4));
  game.AddCorps('A', game.At(5));
  game->SetProvinceController(game.At(6), &game['B']);
  game.AddCorps('E', game.At(3));

  game->Military().ReturnInvalidCorps();
  EXPECT_THAT(DestinationsOf(game['A']), ElementsAre(1, 4, 5));
  EXPECT_EQ(&trespasser.GetPlace(), &game.At(1));
  EXPECT_EQ(trespasser.GetOrg(), 0);
  EXPECT_FALSE(game->HasCorps(game['E']));
}

TEST(MilitaryController, MissilesFlyInOrderWhileTheStockLasts) {
  struct Effects : MapListener {
    void CreateMissileEffect(const Province& province) override { Shown.push_back(province.Index()); }
    std::vector<int> Shown;
  } effects;
  TestWorld game({"ABCCC"}, ArmyData());
  game->SetMapListener(&effects);
  game['A'].ICBMs = game['B'].ICBMs = 2;
  game['A'].ICBMTargets = {&game.At(4), &game.At(2), &game.At(3)};
  game['B'].ICBMTargets = {&game.At(2)};

  game->Military().ExecuteICBMs();
  EXPECT_THAT(effects.Shown, ElementsAre(4, 2));
  EXPECT_EQ(game['A'].ICBMs, 0);
  EXPECT_EQ(game['B'].ICBMs, 1);
  EXPECT_TRUE(game['A'].ICBMTargets.empty());
}

}  // namespace
}  // namespace hexfront
