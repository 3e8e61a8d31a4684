/*
 * Checks how a nation adds up, spends and stores its goods, how it reads its flag, and how its
 * rating is kept. Most goods lie in the provinces, so the tests set stocks there and read the
 * national figures after an update, or change the national figure and look at the provinces.
 * Control and ownership are set apart on purpose, because the rules treat them differently.
 */
#include <gmock/gmock.h>

#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

namespace hexfront {
namespace {

using enum ResourceKind;

TEST(Nation, ItsFiguresAreTheSumsOfWhatItControlsLessItsRunningCosts) {
  TestWorld game({"AAB"});
  game.Data.Settings.CostsCivilEcoMetalPerIP = 0.5f;
  game.Data.Settings.CostsSuppliesMetalPerIP = 0.25f;
  Nation& nation = game['A'];
  for (Province* province : game->Provinces()) {
    province->GetResource(Metal).Amount = 10;
    province->GetResource(Metal).ProductionPerRound = 4;
    province->GetResource(Manpower).ProductionPerRound = 1;
    province->GetResource(ResourceKind::Industry).Amount = 1;
  }
  // The nation now controls all three provinces and B none, although B still owns the third. The
  // sums follow control.
  game->SetProvinceController(game.At(2), &nation);
  nation.Research.BonusMetalGain = 1.5f;
  nation.Research.BonusIndustry = 2;
  nation.Industry.SetShares({.CivilEco = 0.25f, .Supplies = 0.5f, .Production = 0.25f});

  nation.UpdateNationalResources();
  game['B'].UpdateNationalResources();

  // A base of 5, which B has even without a province, plus 1 from each of three provinces, times
  // the bonus of 2: 16 points. A quarter of them, 4, go to the civil economy and half, 8, to
  // supplies.
  EXPECT_EQ(nation.ResourceIndustry.Amount, (5 + 3) * 2);
  EXPECT_EQ(nation.ResourceMetal.Amount, 30);
  // Three provinces at 4, times 1.5, give 18. Civil economy and supplies take 2 each, which leaves
  // 14.
  EXPECT_EQ(nation.ResourceMetal.ProductionPerRound, 18 - 4 * 0.5f - 8 * 0.25f);
  EXPECT_EQ(nation.ResourceManpower.ProductionPerRound, 3);
  EXPECT_EQ(game['B'].ResourceIndustry.Amount, 5);
  EXPECT_EQ(game['B'].ResourceMetal.Amount, 0);
}

TEST(Nation, TakesGoodsProvinceByProvinceAndNeverRunsIntoDebt) {
  TestWorld game({"AA"});
  Nation& nation = game['A'];
  game.At(0).GetResource(Metal).Amount = 10;
  game.At(1).GetResource(Metal).Amount = 50;
  nation.ResourceMoney.Amount = 20;

  // Empties the first province of its 10 and takes the other 20 from the second. The negative
  // amount after it changes nothing, and the money, held by the nation itself, stops at zero.
  nation.ReduceResource(Metal, 30);
  nation.ReduceResource(Metal, -5);
  nation.ReduceResource(Money, 50);

  EXPECT_EQ(game.At(0).GetResource(Metal).Amount, 0);
  EXPECT_EQ(game.At(1).GetResource(Metal).Amount, 30);
  EXPECT_EQ(nation.ResourceMoney.Amount, 0);
}

TEST(Nation, StoresGoodsOnlyInProvincesThatItOwnsAndControls) {
  TestWorld game({"AAAB"});
  game->SetProvinceController(game.At(0), &game['B']);
  game->SetProvinceController(game.At(3), &game['A']);
  // Counted from here, so that draws made while the world was set up do not matter.
  const auto drawsBefore = game->Random().DrawsTaken();

  // Each draw picks among the provinces that qualify. A has columns 1 and 2, so 0 sends the first
  // delivery to column 1, and 1 sends the last to column 2.
  game->Random().Script({0, 1});
  game['A'].IncreaseResource(Oil, 1);
  game['A'].IncreaseResource(Oil, 0);
  // B owns and controls no province at once, so its goods are lost and no draw is taken. An amount
  // of zero takes none either.
  game['B'].IncreaseResource(Oil, 4);
  game['A'].IncreaseResource(Oil, 2);

  std::vector<float> stocks;
  for (const Province* province : game->Provinces()) stocks.push_back(province->GetResource(Oil).Amount);
  EXPECT_THAT(stocks, testing::ElementsAre(0, 1, 2, 0));
  EXPECT_EQ(game->Random().DrawsTaken() - drawsBefore, 2u);
}

TEST(Nation, OnlyAPlainNameInsideTheFlagFolderIsARealFlag) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder / "Flags");
  WriteFileSafely(folder / "Flags/fr.png", "");
  WriteFileSafely(folder / "secret.png", "");

  // A number is an index from zero into the sprite list, so 1 is the second and 2 is past its end.
  // The two paths to the secret file name a file that exists, yet must be refused, and the very
  // long name must not make the lookup fail with an error.
  const std::pair<std::string, std::string> cases[] = {{"fr", "Flags/fr"},
                                                       {"1", "second"},
                                                       {"2", "drawn"},
                                                       {"-1", "drawn"},
                                                       {"nowhere", "drawn"},
                                                       {"../secret", "drawn"},
                                                       {folder / "secret", "drawn"},
                                                       {std::string(5000, 'x'), "drawn"}};
  for (const auto& [attribute, flag] : cases) {
    TestWorld game({"A"});
    game.Data.Folder = folder.Path();
    game.Data.FlagSprites = {"first", "second"};
    // The flag held before parsing. Finding it unchanged afterwards shows that the attribute was
    // rejected.
    game['A'].Flag = "drawn";

    game['A'].ParseFlagFromXML(XmlDocument("test", "<nation flag='" + attribute + "'/>").Root());
    EXPECT_EQ(game['A'].Flag, flag) << attribute;
    if (flag != "drawn") game.SaveAndReload();
    EXPECT_EQ(game['A'].Flag, flag) << attribute;
    // A sprite chosen by its number is accepted too, but does not count as a real flag.
    EXPECT_EQ(game['A'].HasRealFlag, attribute == "fr") << attribute;
  }
}

TEST(Statistics, RateALivingNationAndRememberItsBestAfterItsEnd) {
  TestWorld game({"AAB"});
  Nation& nation = game['A'];
  game.AddCorps('A', game.At(0)).Divisions[0]->Organisation = 123.4f;
  for (const auto& [kind, amount] :
       {std::pair{Metal, 100.0f}, {Oil, 50}, {Money, 200}, {Manpower, 30}, {ResourceKind::Industry, 5}}) {
    nation.IncreaseResource(kind, amount);
  }
  game->SetProvinceController(game.At(2), &nation);

  nation.Statistics.UpdateRating();
  EXPECT_FLOAT_EQ(nation.Statistics.Current.Military, 12.34f);
  EXPECT_FLOAT_EQ(nation.Statistics.Current.Eco, 20.38f);
  // The last two terms are 1 for technology and 3 for the provinces controlled, the occupied one
  // included.
  EXPECT_FLOAT_EQ(nation.Statistics.Current.Rating, 12.34f + 20.38f + 1 + 3);

  game->DeleteNation(nation);
  nation.Statistics.UpdateRating();
  EXPECT_EQ(nation.Statistics.Current.Rating, 1) << "only its technology still counts";
  // The update after the end lowers the current figures but leaves the highest ones standing.
  EXPECT_FLOAT_EQ(nation.Statistics.Highest.Eco, 20.38f);
}

}  // namespace
}  // namespace hexfront
