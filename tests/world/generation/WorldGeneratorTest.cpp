/*
 * Checks world generation from whole generated maps down to single steps on small hand-drawn ones.
 * The hand-drawn tests write a map as a string, one character for each province with "~" for
 * water, and some feed the random source scripted draws so that the outcome can be worked out by
 * hand. Scripted draws are used up in order, so a change in how many draws a step takes shifts all
 * that follow. The other tests use fixed seeds and check properties such as ownership and sea
 * links.
 */
#include <gmock/gmock.h>

#include "base/Lists.h"
#include "support/TestWorld.h"
#include "world/generation/WorldGenerator.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The first letter of each province's terrain.
std::string TerrainOf(const WorldController& world) {
  // The terrain's enum value is the index into the letters, so their order must follow that of
  // TerrainKind.
  std::string letters;
  for (const Province* province : world.Provinces())
    letters += "WFMDP"[static_cast<int>(province->Terrain().Kind)];
  return letters;
}

GameData FlatData() {
  GameData data = QuietData();
  // Default generator settings replace the loaded ones, so that the land comes out as planes
  // unless a test sets an amount.
  data.Generator = {};
  return data;
}

float Yield(const Province& province, ResourceKind kind) {
  return province.GetResource(kind).ProductionPerRound;
}

TEST(WorldGenerator, FramesTheLandWithOneWrappingSea) {
  const GameData data = FlatData();
  // The sea takes two cells on every side, which leaves (6 - 4) * (5 - 4) = 2 cells of land. Nine
  // nations are asked for and two fit.
  const auto world = WorldController::SetupWorld(data, 1, 6, 5, 9);
  const auto& cells = world->Provinces();

  EXPECT_EQ(TerrainOf(*world),
            "WWWWWW"
            "WWWWWW"
            "WWPPWW"
            "WWWWWW"
            "WWWWWW");
  EXPECT_EQ(Count(world->Nations()), 2) << "nations are made until the land runs out";
  EXPECT_EQ(world->OceanCount, 1);
  // Cells are numbered row by row, so 14 is column 2 of row 2. Rows are staggered: an even row
  // touches its own column and the one before it in the rows above and below, while an odd row, as
  // for cell 7, touches its own and the next.
  EXPECT_THAT(cells[14]->Neighbours,
              ElementsAre(cells[20], cells[15], cells[8], cells[7], cells[13], cells[19]));
  EXPECT_THAT(cells[7]->Neighbours,
              ElementsAre(cells[14], cells[8], cells[2], cells[1], cells[6], cells[13]));
  // The corner cell wraps to 5, the far end of its row, and to 24, the bottom of its column. These
  // links make the frame a single ocean.
  EXPECT_THAT(cells[0]->Neighbours, ElementsAre(cells[6], cells[1], cells[5], cells[24]));
}

TEST(WorldGenerator, RefusesAWorldWithoutLandOrNations) {
  GameData data = FlatData();
  const auto generate = [&](int side, int nations) {
    // ThrowsMessage needs something to call, so the setup is wrapped and not run here. The two
    // numbers are copied because the parameters are gone by the time it runs; the data is held by
    // reference, so the later change to the waters is seen.
    return [&, side, nations] { WorldController::SetupWorld(data, 1, side, side, nations); };
  };
  EXPECT_THAT(generate(10, 0), ThrowsMessage<Error>(HasSubstr("nation")));
  // A side of 4 is used up by the two-cell frame, and a negative side must end in the same error.
  EXPECT_THAT(generate(4, 1), ThrowsMessage<Error>(HasSubstr("land")));
  EXPECT_THAT(generate(-3, 1), ThrowsMessage<Error>(HasSubstr("land")));
  // A side of 10 leaves 6 * 6 = 36 cells inside the frame, and this turns them all to water.
  data.Generator.Amount_Of_Waters = 1;
  EXPECT_THAT(generate(10, 1), ThrowsMessage<Error>(HasSubstr("land")));
}

TEST(WorldGenerator, ClustersStartOnPlanesSpreadOverLandAndLoseStepsAtTheWater) {
  TestWorld game({"AA~AAAAA"});
  game.At(0).SetTerrain(TerrainKind::Forest);
  game.At(4).SetTerrain(TerrainKind::Forest);
  // Building the map may have taken draws already, so the count is measured from here.
  const auto drawsBefore = game->Random().DrawsTaken();

  // The start is the second plane, and three steps follow. The first takes the forest; the second draws the
  // start, which has only water left beside it; the third goes on from the far end.
  game->Random().Script({0.3f, 1, 0, 0, 0, 1, 0});
  WorldGenerator(game.World()).CreateTerrain(TerrainKind::Desert, 0.2f, 2, 4);

  // The planes are cells 1, 3, 5, 6 and 7, so the second is cell 3. The cluster then takes cell 4,
  // though it is forest, and cell 5.
  EXPECT_EQ(TerrainOf(game.World()), "FPWDDDPP");
  // Two draws come before the steps, the two steps that spread take two each, and the lost step
  // takes one: 2 + 2 + 1 + 2 = 7. A lost step is not tried again.
  EXPECT_EQ(game->Random().DrawsTaken() - drawsBefore, 7u);
}

TEST(WorldGenerator, ResourcesFollowTheTerrain) {
  TestWorld game({"AAAA~"});
  game.At(0).SetTerrain(TerrainKind::Mountains);
  game.At(1).SetTerrain(TerrainKind::Desert);
  game.At(2).SetTerrain(TerrainKind::Forest);
  // With every chance at 1, a zero below comes from the terrain and not from luck.
  game.Data.Generator = {.Chance_Province_Metal = 1,
                         .Chance_Province_Oil = 1,
                         .Chance_Province_Oil_Plane = 1,
                         .Chance_Province_Material = 1,
                         .Chance_Province_Industry = 1,
                         .Chance_Province_CS = 1};
  game.Data.Settings.ManpowerRatePerProvince = 0.25f;
  game.Data.Settings.ManpowerRatePerCS = 0.5f;
  for (int draw = 0; draw < 30; ++draw) game->Random().Script({1});
  WorldGenerator(game.World()).CreateAllResources();

  const auto figures = [&](int column) {
    using enum ResourceKind;
    const Province& p = game.At(column);
    return std::array{Yield(p, Metal),
                      Yield(p, Oil),
                      Yield(p, Material),
                      p.GetResource(Industry).Amount,
                      p.GetResource(Manpower).Amount,
                      Yield(p, Manpower)};
  };
  // Each row lists metal, oil and material per round, then the amounts of industry and manpower,
  // then manpower per round. The last is 0.25 for the province plus 0.5 for the CS, which is 0.75.
  EXPECT_THAT(figures(0), ElementsAre(5, 0, 2, 3, 3, 0.75f));
  EXPECT_THAT(figures(1), ElementsAre(0, 5, 0, 0, 3, 0.75f));
  EXPECT_THAT(figures(2), ElementsAre(0, 0, 2, 3, 3, 0.75f));
  EXPECT_THAT(figures(3), ElementsAre(0, 5, 2, 3, 3, 0.75f));
  // Water stays empty although every chance is 1.
  EXPECT_THAT(figures(4), testing::Each(0));
}

TEST(WorldGenerator, NeutralNationsSeekNoAlliesAndGivenAimsAreKept) {
  TestWorld game({"ABC"});
  // B has no aims and must still have none afterwards, which shows that the flag is obeyed and not
  // the state of the list.
  game['B'].WorldGenerator_IgnoreAims = true;
  // The first row of draws is meant for A and the second for C. If B took a draw, C's aims would
  // shift.
  game->Random().Script({0.6f, 0, 1, 0});
  game->Random().Script({0, 0.5f, 1, 0, 1});
  WorldGenerator(game.World()).CreateGlobalAims();

  using enum GlobalAim;
  EXPECT_THAT(game['A'].Aims.Global(), ElementsAre(NeutralState, HighTechState, EconomyPower));
  EXPECT_THAT(game['B'].Aims.Global(), ElementsAre());
  EXPECT_THAT(game['C'].Aims.Global(),
              ElementsAre(WorldDomination, LowTechState, AlliedState, MilitaryPower));
}

TEST(WorldGenerator, StartStocksFollowIncomeWithinLimitsAndEveryoneGetsMaterial) {
  TestWorld game({"AAB"});
  game.Data.Settings = {.StartMetalPerIncome = 10,
                        .StartOilPerIncome = 10,
                        .StartMaterialPerIncome = 10,
                        .StartMoneyPerProvince = 4};
  game.At(0).GetResource(ResourceKind::Metal).ProductionPerRound = 50;
  game.At(0).GetResource(ResourceKind::Material).ProductionPerRound = 2;
  WorldGenerator(game.World()).DistributeStartRessources();

  const auto stocks = [](Nation& nation) {
    // The national amounts are brought up to date before they are read.
    nation.UpdateNationalResources();
    return std::array{nation.ResourceMetal.Amount, nation.ResourceOil.Amount, nation.ResourceMaterial.Amount,
                      nation.ResourceMoney.Amount};
  };
  // A's metal would be 50 * 10 = 500 and is held at 100. Its oil would be 0 and is raised to 5.
  // Material is 2 * 10 = 20, and money is 2 provinces * 4 = 8.
  EXPECT_THAT(stocks(game['A']), ElementsAre(100, 5, 20, 8));
  // B's money would be 1 * 4 and is raised to 5. It has no material income of its own, so its one
  // province is given the enhancement checked below.
  EXPECT_THAT(stocks(game['B']), ElementsAre(5, 5, 10, 5));
  EXPECT_EQ(game.At(2).GetEnhancement(EnhancementKind::Material).Level, 1);
}

TEST(WorldGenerator, IslandsGoToANationUnlessTheyAreHalfTheMapAway) {
  // Scattered ponds break a strip of land into many islands, and the one nation can walk to only one.
  GameData data = FlatData();
  data.Generator.Amount_Of_Waters = 0.1f;
  // A height of 5 leaves one row of land, 56 cells long, so a single pond is enough to cut it.
  const auto world = WorldController::SetupWorld(data, 1, 60, 5, 1);
  for (const Province* province : world->Provinces()) EXPECT_EQ(province->IsWater(), !province->OwnedBy());

  // The same strip turned upright. Here some land has to stay without an owner.
  const auto tall = WorldController::SetupWorld(data, 1, 5, 60, 1);
  EXPECT_LT(tall->CountOwnedProvinces(*tall->Nations()[0]),
            Count(tall->Provinces()) - Count(tall->GetAllWaters_Internal()));
}

TEST(WorldGenerator, ShippedValuesGiveWholeWorldsAndMostNationsMetal) {
  int nations = 0;
  int withMetal = 0;
  for (int seed = 1; seed <= 10; ++seed) {
    const auto world = WorldController::SetupWorld(ShippedData(), seed, 40, 40, 24);
    CheckInvariants(*world);
    ASSERT_EQ(Count(world->Nations()), 24);
    // The shipped settings must leave no land unowned and no water owned.
    for (const Province* province : world->Provinces()) ASSERT_EQ(province->IsWater(), !province->OwnedBy());
    for (const Nation* nation : world->Nations()) {
      float metal = 0;
      for (const Province* province : world->GetOwnedProvinces(*nation))
        metal += Yield(*province, ResourceKind::Metal);
      ++nations;
      withMetal += metal > 0;
    }
  }
  // Four nations in five, kept in whole numbers: of the 240 nations in ten worlds, at least 192
  // need metal.
  EXPECT_GE(5 * withMetal, 4 * nations);
}

}  // namespace
}  // namespace hexfront
