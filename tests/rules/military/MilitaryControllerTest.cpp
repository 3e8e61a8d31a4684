/*
 * Checks the controller that splits, unites, disbands, restores and sends home corps, gives them
 * orders and fires missiles. The worlds are drawn as strings: a letter is a province of that
 * nation, '~' is sea, and At counts from 0. A test places corps and contracts, calls the
 * controller or plays a round, then reads corps, stocks and places back.
 */
#include <gmock/gmock.h>

#include "rules/military/MilitaryController.h"
#include "support/TestArmies.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

TEST(MilitaryController, SplitsUnitesAndDisbandsCorps) {
  TestWorld game({"AA"}, ArmyData());
  MilitaryController& military = game->Military();
  // The Ref turns false once its corps is deleted, so the check after the second split touches no
  // dead object. The divisions can be held as plain pointers because they live on as they move
  // between corps.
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
  // Under these supply ratios the rifles gain 2 and the tanks 1, so 10 becomes 12 and 11. The
  // third corps would go from 39 to 41 but stops at 40, and the surrendered and the fighting corps
  // stay at 10.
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
// from where it was put back. Its new order waits for the battle, from the sea as on land.
TEST(MilitaryController, ABattleHoldsACorpsThatGetsANewOrder) {
  for (const char* map : {"A~B", "AAB", "A~~B"}) {
    TestWorld game({map}, ArmyData());
    game.Sign(ContractKind::War, 'A', 'B');
    Corps& attacker = game.AddCorps('A', game.At(1));
    attacker.MoveTo(game.At(2));
    Corps& defender = game.AddCorps('B', game.At(2));
    game.Play();
    ASSERT_TRUE(attacker.IsInBattleAttacker()) << map;

    game->Military().GiveOrderMove(attacker, game.At(0));
    EXPECT_TRUE(attacker.IsInBattleAttacker() && defender.IsInBattleDefender()) << map;
    game.Play();
    EXPECT_TRUE(attacker.IsInBattleAttacker()) << map;
    EXPECT_EQ(&attacker.GetPlace(), &game.At(1)) << map;
    EXPECT_EQ(attacker.GetMoveTarget(), &game.At(0)) << map;
  }
}

TEST(MilitaryController, TrespassersGoHomeOrAreDisbanded) {
  TestWorld game({"AAABCDE"}, ArmyData());
  game.Sign(ContractKind::Alliance, 'A', 'C');
  game['A'].Diplomacy.Send(ContractKind::War, game['D']);
  Corps& trespasser = game.AddCorps('A', game.At(3));
  trespasser.MoveTo(game.At(4));
  game.AddCorps('A', game.At(4));
  game.AddCorps('A', game.At(5));
  // Province 6 is the only one E has. Once B controls it, the corps of E has no home to return to
  // and is disbanded instead.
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
  // A spends its two missiles on 4 and 2, so 3 is not hit, yet its whole target list is emptied. B
  // spends one as well, but province 2, a target of both, is shown once.
  EXPECT_THAT(effects.Shown, ElementsAre(4, 2));
  EXPECT_EQ(game['A'].ICBMs, 0);
  EXPECT_EQ(game['B'].ICBMs, 1);
  EXPECT_TRUE(game['A'].ICBMTargets.empty());
}

}  // namespace
}  // namespace hexfront
