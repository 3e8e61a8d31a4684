#include <gmock/gmock.h>
#include <pthread.h>

#include "ai/AIMain.h"
#include "support/DiplomacyWorld.h"
#include "support/TestArmies.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <typename Provinces>
std::vector<int> Indexes(const Provinces& provinces) {
  std::vector<int> indexes;
  indexes.reserve(std::size(provinces));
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

// Its own turn puts the divisions that it built in the field, and whoever asks afterwards counts them.
TEST(AIMain, AnArmyAtRestIsCountedAgainAfterItsOwnTurnChangedIt) {
  TestWorld game({"AAB"}, ArmyData());
  Nation& nation = game['A'];
  AIMain& ai = nation.AI();
  ai.SetArmyAtRest(true);
  EXPECT_EQ(ai.GuessArmyOrg(nation), 0);
  EXPECT_EQ(ai.GuessArmySupplyUsage(nation), 0);
  nation.Production.PlacableDivisions.push_back(
      nation.Production.BuildableDivisions[0]->GetDivision()->Clone());
  nation.Production.PlacableDivisions.back()->SupplyUsage = 2;

  ai.DoNextRound();
  ASSERT_EQ(game->GetTotalArmyOrg(nation), 40);
  EXPECT_EQ(ai.GuessArmyOrg(nation), 40);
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

// Neighbours by sea come in the order of the world's nations, not in the order of the seas. A nation that
// gains a coast without a dirty mark is found by the next nation to ask, just as if that one had read every
// coast itself.
TEST(MapAnalysis, FindsNeighboursBySeaInTheWorldsOrderAndSeesANewcomer) {
  DiplomacyWorld game({"C~A~B~E~F"});
  EXPECT_EQ(Letters(game['A'].AI().GetNeighbours_Internal()), "CB");
  game->SetProvinceController(game.At(0), &game->CreateNation("D"));
  EXPECT_EQ(Letters(game['A'].AI().GetNeighbours_Internal()), "BD");

  game->SetProvinceController(game.At(8), &game->CreateNation("G"), false);
  EXPECT_EQ(Letters(game['E'].AI().GetNeighbours_Internal()), "BFG");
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

// The first water of the middle beach is the one below it, whose first water neighbour lies to the east. So
// the flood follows the coast to its eastern end before it turns back west.
TEST(MapAnalysis, TheFloodGoesDepthFirst) {
  DiplomacyWorld game({"BBBBABBBB", "~~~~~~~~~"});
  for (const int column : {0, 1, 2, 3, 5, 6, 7, 8}) game->SetProvinceController(game.At(column), &game['A']);
  ASSERT_EQ(game['A'].AI().GetWholeBeaches_Internal().size(), 1u);
  EXPECT_THAT(Indexes(game['A'].AI().GetWholeBeaches_Internal()[0]), ElementsAre(4, 5, 6, 7, 8, 3, 2, 1, 0));
}

// Runs the work on a thread whose stack holds far fewer calls than the coast has waters.
template <typename Work>
void RunOnSmallStack(Work work) {
  constexpr std::size_t StackSize = 64 * 1024;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, StackSize);
  pthread_t thread;
  const auto run = [](void* argument) -> void* {
    (*static_cast<Work*>(argument))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST(MapAnalysis, TheFloodFollowsACoastOfAnyLengthButNotForeignWaters) {
  const std::string land = std::string(5000, 'A') + "BBBA";
  DiplomacyWorld game({land, std::string(land.size(), '~')});
  std::vector<std::size_t> sizes;
  RunOnSmallStack([&] {
    for (const auto& segment : game['A'].AI().GetWholeBeaches_Internal()) sizes.push_back(segment.size());
  });
  EXPECT_THAT(sizes, ElementsAre(5000u, 1u));
}

}  // namespace
}  // namespace hexfront
