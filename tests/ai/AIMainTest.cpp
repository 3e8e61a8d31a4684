#include <gmock/gmock.h>

#include "ai/AIMain.h"
#include "support/DiplomacyWorld.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <typename Provinces>
std::vector<int> Indexes(const Provinces& provinces) {
  std::vector<int> indexes;
  for (const Province* province : provinces) indexes.push_back(province->Index());
  return indexes;
}

TEST(AIMain, KnowsItsAlliesArmiesAndGuessesEachOtherOneAnew) {
  DiplomacyWorld game({"ABCD"});
  game.Sign(ContractKind::Alliance, 'A', 'B');
  game.Sign(ContractKind::Alliance, 'C', 'D');
  for (int i = 0; i < 4; ++i) game.AddArmy("ABCD"[i], game.At(i), 11.9f).Divisions[0]->SupplyUsage = 5;
  const AIMain& ai = game['A'].AI();

  game->Random().Script({0, 1, 0, 0});
  EXPECT_EQ(ai.GuessArmyOrgAlliance(game['B']), 22);
  EXPECT_EQ(ai.GuessArmySupplyUsageAlliance(game['A']), 10);
  EXPECT_EQ(ai.GuessArmyOrgAlliance(game['D']), 8 + 13);
  EXPECT_FLOAT_EQ(ai.GuessArmySupplyUsageAlliance(game['C']), 8);
}

TEST(AIMain, AnArmyAtRestIsCountedAgainWhenAContractChangesIt) {
  DiplomacyWorld game({"AB"});
  ContractGeneral& alliance = game.Sign(ContractKind::Alliance, 'A', 'B');
  game.AddArmy('A', game.At(1), 10).Divisions[0]->SupplyUsage = 4;
  AIMain& ai = game['A'].AI();
  ai.SetArmyAtRest(true);
  EXPECT_EQ(ai.GuessArmyOrg(game['A']), 10);
  EXPECT_EQ(ai.GuessArmySupplyUsage(game['A']), 4);
  game.Of('B').Cancel(alliance);
  EXPECT_EQ(ai.GuessArmyOrg(game['A']), 0);
  ai.SetArmyAtRest(false);
  game.AddArmy('A', game.At(0), 7).Divisions[0]->SupplyUsage = 3;
  EXPECT_EQ(ai.GuessArmyOrg(game['A']), 7);
  EXPECT_EQ(ai.GuessArmySupplyUsage(game['A']), 7);
}

TEST(AIMain, WarpointsAreTheNetShareOfTheLosersLand) {
  DiplomacyWorld game({"AAAABBB"});
  game.Occupy('A', {4});
  EXPECT_EQ(game['A'].AI().GetWarpoints(game['B']), 0);
  game.Sign(ContractKind::War, 'A', 'B');
  EXPECT_EQ(game['A'].AI().GetWarpoints(game['B']), 33);
  game.Occupy('B', {0, 1, 2});
  EXPECT_EQ(game['A'].AI().GetWarpoints(game['B']), -50);
  EXPECT_EQ(game['B'].AI().GetWarpoints(game['A']), 50);
}

TEST(MapAnalysis, FindsNeighboursAndBordersAndFollowsTheFront) {
  DiplomacyWorld game({"C~AAABD~E"});
  AIMain& ai = game['A'].AI();
  EXPECT_EQ(Letters(ai.GetNeighbours_Internal()), "BC");
  EXPECT_EQ(Letters(ai.LandNeighbours()), "B");
  EXPECT_FALSE(game['B'].AI().HasBeaches());
  EXPECT_THAT(Indexes(ai.GetControlledBorderProvinces_Internal(false)), ElementsAre(4));
  EXPECT_THAT(Indexes(ai.GetControlledBorderProvinces_Internal(true)), ElementsAre(2, 4));
  EXPECT_THAT(ai.GetControlledBorderProvincesTo(game['C'], false), IsEmpty());
  EXPECT_THAT(Indexes(ai.GetControlledBorderProvincesTo(game['C'], true)), ElementsAre(2));
  EXPECT_THAT(ai.GetOwnedBeachesConnectedTo(game['E']), IsEmpty());
  EXPECT_THAT(ai.GetVisibleProvinces(game['D']), IsEmpty());
  game.Sign(ContractKind::Alliance, 'A', 'B');
  EXPECT_THAT(Indexes(ai.GetVisibleProvinces(game['D'])), ElementsAre(6));

  game.Occupy('A', {5, 6});
  EXPECT_EQ(Letters(ai.GetNeighbours_Internal()), "CE");
  EXPECT_THAT(ai.GetControlledBorderProvinces_Internal(false), IsEmpty());
  EXPECT_THAT(Indexes(ai.GetOwnedBorderProvincesTo(game['B'], true)), ElementsAre(4));
  EXPECT_THAT(ai.GetOwnedBorderProvincesTo(game['B'], false), IsEmpty());
  EXPECT_EQ(ai.CountControlledBeaches(), 2);
}

TEST(MapAnalysis, AProvinceBetweenTwoSeasStartsOneSegmentAndJoinsAnother) {
  DiplomacyWorld game({"A~A~"});
  AIMain& ai = game['A'].AI();
  // The middle province comes first, and its first water is the eastern one.
  game->SetProvinceController(game.At(0), &game['A']);
  ASSERT_EQ(game.At(2).Neighbours[0], &game.At(3));
  EXPECT_THAT(Indexes(ai.GetProvincesFromWholeBeaches_Internal()), ElementsAre(2, 0));
  EXPECT_THAT(Indexes(ai.GetWholeBeaches_Internal().at(0)), ElementsAre(2));
  EXPECT_THAT(Indexes(ai.GetWholeBeaches_Internal().at(1)), ElementsAre(0, 2));
}

TEST(MapAnalysis, TheFloodFollowsACoastOfAnyLengthButNotForeignWaters) {
  const std::string land = std::string(5000, 'A') + "BBBA";
  DiplomacyWorld game({land, std::string(land.size(), '~')});
  const auto& segments = game['A'].AI().GetWholeBeaches_Internal();
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].size(), 5000u);
}

}  // namespace
}  // namespace hexfront
