/*
 * Gives one round of orders to the AI's army on one-line or nearly one-line maps and compares
 * where the corps are heading, as column numbers in the order the corps were added. A corps that
 * stays put shows its own column. The attack rule is also tested directly, without the AI around
 * it.
 */
#include <gmock/gmock.h>

#include "ai/AIMain.h"
#include "ai/AIMilitary.h"
#include "ai/AttackRule.h"
#include "support/TestArmies.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

std::vector<int> Command(const TestWorld& game) {
  game['A'].AI().Military().DoNextRound();
  return DestinationsOf(game['A']);
}

void AddCorpsAt(const TestWorld& game, std::initializer_list<int> columns) {
  for (const int column : columns) game.AddCorps('A', game.At(column));
}

TEST(AIMilitary, FinishedDivisionsWaitForAProvinceOfTheHomeland) {
  TestWorld game({"AAB"}, ArmyData());
  Production& production = game['A'].Production;
  for (int i = 0; i < 2; ++i)
    production.PlacableDivisions.push_back(production.BuildableDivisions[0]->GetDivision()->Clone());
  // With both home provinces in B's hands there is nowhere to place the divisions, so they must
  // stay in the waiting list rather than be lost.
  for (const int column : {0, 1}) game->SetProvinceController(game.At(column), &game['B']);
  EXPECT_THAT(Command(game), ElementsAre());

  game->SetProvinceController(game.At(1), &game['A']);
  EXPECT_THAT(Command(game), ElementsAre(1, 1));
  EXPECT_TRUE(production.PlacableDivisions.empty());
}

TEST(AIMilitary, InPeaceTroopsStandBehindTheBorderOrFaceARival) {
  TestWorld game({"~AAAAAB"}, ArmyData());
  AddCorpsAt(game, {3, 3, 3});
  // The coast is column 1 and the border column 5; in peace the corps stand one step behind them,
  // at 2 and 4.
  EXPECT_THAT(Command(game), ElementsAre(2, 4, 2));

  game['A'].Aims.AddLocal<LocalAimDefendAgainst>(game['B']);
  AddCorpsAt(game, {1});
  EXPECT_THAT(Command(game), ElementsAre(2, 4, 2, 5)) << "corps on the march keep their orders";
}

TEST(AIMilitary, ACrowdedPositionGivesUpItsSurplusToTheEmptiest) {
  TestWorld game({"ABABA"}, ArmyData());
  game['A'].Aims.AddLocal<LocalAimConquer>(game['B']);
  AddCorpsAt(game, {2, 4, 4, 4, 4});
  // Column 4 holds four of the five corps. Two go to the empty column 0 and one to column 2, which
  // leaves 2, 2 and 1 on the three positions.
  EXPECT_THAT(Command(game), ElementsAre(2, 0, 0, 2, 4));
}

TEST(AIMilitary, InWarTroopsCoverThreatenedProvincesAndEnemyCoasts) {
  TestWorld game({"BAAAB.A~~B"}, ArmyData());
  game.Sign(ContractKind::War, 'B', 'A');
  game.AddCorps('B', game.At(4), 9);
  AddCorpsAt(game, {2, 2, 2});
  // Column 3 faces the strong corps at 4 and gets two, and 8 is the water off B's coast at 9.
  // Column 1 borders an empty enemy province and gets none.
  EXPECT_THAT(Command(game), ElementsAre(3, 8, 3));
}

TEST(AIMilitary, AttacksOverLandAndFromTheSea) {
  TestWorld game({"BA~~B"}, ArmyData());
  game.Sign(ContractKind::War, 'A', 'B');
  game.AddCorps('B', game.At(0));
  game.AddCorps('A', game.At(1), 2);
  AddCorpsAt(game, {3});
  EXPECT_THAT(Command(game), ElementsAre(0, 4));
}

TEST(AttackRule, NeedsAFifthMoreByLandAndTenfoldBySea) {
  // Against 4 points of defence, 4.9 is 1.225 times as much and 4.7 only 1.175; from the sea, 40
  // is exactly tenfold.
  for (const auto& [base, org, attacks] :
       {std::tuple{0, 4.9f, true}, {0, 4.7f, false}, {2, 40.0f, true}, {2, 39.9f, false}}) {
    TestWorld game({"AB~C"}, ArmyData());
    WithOrg(game.AddCorps('B', game.At(1)), 4);
    game.AddCorps('B', game.At(1)).Surrendered = true;
    const Corps& corps = WithOrg(game.AddCorps('A', game.At(base)), org / 2);
    // Half of the attacking strength belongs to C. It counts towards the ratio, but C's corps must
    // not receive A's order.
    const Corps& foreigner = WithOrg(game.AddCorps('C', game.At(base)), org / 2);
    AttackIfStronger(game['A'], game.At(1));
    EXPECT_EQ(corps.HasMoveOrder(), attacks) << org;
    EXPECT_FALSE(foreigner.HasMoveOrder());
  }
}

TEST(AIMilitary, ALosingNationAimsAtTheRichestProvincesAwayFromItsTroops) {
  TestWorld game({"AABBBBB"}, ArmyData());
  game.Sign(ContractKind::War, 'A', 'B');
  game['A'].ICBMs = 1;
  AddCorpsAt(game, {1});
  for (const auto& [column, industry] : {std::pair{2, 9.0f}, {3, 0.1f}, {4, 0.09f}, {5, 2.0f}, {6, 2.0f}}) {
    game.At(column).GetResource(ResourceKind::Industry).Amount = industry;
  }
  Command(game);
  EXPECT_TRUE(game['A'].ICBMTargets.empty());

  game->SetProvinceController(game.At(0), &game['B']);
  Command(game);
  // Column 2 is the richest but lies next to the corps at 1. Columns 5 and 6 tie and keep map
  // order, 0.1 is just enough for column 3, and 0.09 is too little for column 4.
  EXPECT_THAT(game['A'].ICBMTargets, ElementsAre(&game.At(5), &game.At(6), &game.At(3)));
}

}  // namespace
}  // namespace hexfront
