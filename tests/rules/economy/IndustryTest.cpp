#include <gmock/gmock.h>

#include "support/EconomyWorld.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

TEST(Industry, PaysTheCivilEconomyFirstAndWarnsOnlyThePlayerOfShortages) {
  TestWorld game({"AB"}, EconomyData());
  game.PlayAs('A');
  for (const char letter : {'A', 'B'}) {
    Nation& nation = game[letter];
    DoubleIndustry(nation);
    game.AddCorps(letter, game.At(letter - 'A'), 2);
    SetSliders(nation, 0.4f, 0.2f);
    Give(nation, {.Metal = 5, .Material = 4});

    nation.Industry.DoNextRound();

    EXPECT_EQ(nation.Industry.GetCivilEcoPaidResourcesRatio(), 0.5f);
    EXPECT_EQ(nation.Industry.GetRealSuppliesRatio(), 0);
    EXPECT_EQ(StocksOf(nation), Stocks{.Money = 6});
  }
  EXPECT_THAT(
      game.Interface.HiddenPopups,
      ElementsAre("Civil economy: We are lacking of resources: Material. We cannot invest the amount of "
                  "industry points you have set.\n Our civil economy only generates 6.00 money (50%).",
                  "Supply production: We are lacking of resources: Metal, Material. We cannot produce "
                  "the amount of Supplies you have set.\n Our troops will now fight with an effciency "
                  "of 0% (divisions that need oil have an efficiency of 100%)."));
}

TEST(Industry, SupplyRatiosFollowPointsAndStocks) {
  struct Case {
    float Slider, Oil, Ratio, OilRatio;
    bool Warns;
  };
  for (const Case& c :
       {Case{0.4f, 9, 1, 1, false}, Case{0.8f, 9, 2, 2, false}, Case{0.1f, 9, 0.25f, 0.25f, false},
        Case{0, 0, 0, 0, false}, Case{0.4f, 1, 1, 0.5f, true}}) {
    SCOPED_TRACE(testing::Message() << "slider " << c.Slider << ", oil " << c.Oil);
    TestWorld game({"AB"}, EconomyData());
    Nation& nation = game.PlayAs('A');
    DoubleIndustry(nation);
    game.AddCorps('A', game.At(0), 2, "Foot");
    game.AddCorps('A', game.At(0), 2, "Tank");
    SetSliders(nation, 0, c.Slider);
    Give(nation, {.Metal = 20, .Material = 20, .Oil = c.Oil});

    nation.Industry.DoNextRound();
    EXPECT_EQ(!game.Interface.HiddenPopups.empty(), c.Warns);
    game.SaveAndReload();

    EXPECT_FLOAT_EQ(game['A'].Industry.GetRealSuppliesRatio(), c.Ratio);
    EXPECT_FLOAT_EQ(game['A'].Industry.GetRealSuppliesOilRatio(), c.OilRatio);
    EXPECT_FLOAT_EQ(StocksOf(game['A']).Metal, 20 - 10 * c.Slider);
    EXPECT_FLOAT_EQ(StocksOf(game['A']).Oil, std::max(0.0f, c.Oil - std::min(2.0f, 10 * c.Slider)));
  }
}

TEST(Industry, AGrowingTotalKeepsTheCivilAndSupplyPointsAndFeedsProduction) {
  TestWorld game({"AB"}, EconomyData());
  Nation& nation = game['A'];
  DoubleIndustry(nation);
  SetSliders(nation, 0.5f, 0.2f);
  game.At(0).GetResource(ResourceKind::Industry).Amount = 15;

  nation.Industry.BalanceIPAfterIncrease();
  EXPECT_EQ(nation.ResourceIndustry.Amount, 20);
  EXPECT_FLOAT_EQ(nation.Industry.SliderCivilEco, 0.25f);
  EXPECT_FLOAT_EQ(nation.Industry.SliderSupplies, 0.1f);
  EXPECT_FLOAT_EQ(nation.Industry.SliderProduction, 0.65f);
}

// Production takes the loss of factories, until it has no points left.
TEST(Industry, AFallingTotalNeverLeavesAUseMorePointsThanThereAre) {
  struct Case {
    float NewIndustry, CivilEco, Supplies, Production;
  };
  for (const Case& c : {Case{20, 0.6f, 0.24f, 0.16f}, Case{0, 5.0f / 7, 2.0f / 7, 0}}) {
    SCOPED_TRACE(c.NewIndustry);
    TestWorld game({"AB"}, EconomyData());
    Nation& nation = game.PlayAs('A');
    game.At(0).GetResource(ResourceKind::Industry).Amount = 25;
    nation.UpdateNationalResources();
    SetSliders(nation, 0.5f, 0.2f);
    game.At(0).GetResource(ResourceKind::Industry).Amount = c.NewIndustry;

    nation.Industry.BalanceIPAfterIncrease();
    EXPECT_FLOAT_EQ(nation.Industry.SliderCivilEco, c.CivilEco);
    EXPECT_FLOAT_EQ(nation.Industry.SliderSupplies, c.Supplies);
    EXPECT_FLOAT_EQ(nation.Industry.SliderProduction, c.Production);
  }
}

// Older savegames may hold shares beyond the whole, and they still load.
TEST(Industry, SharesBeyondTheWholeSurviveASavegame) {
  TestWorld game({"AB"}, EconomyData());
  SetSliders(game['A'], 3, 1.2f);
  game.SaveAndReload();
  EXPECT_FLOAT_EQ(game['A'].Industry.SliderCivilEco, 3);
  EXPECT_FLOAT_EQ(game['A'].Industry.SliderSupplies, 1.2f);
  EXPECT_FLOAT_EQ(game['A'].Industry.SliderProduction, -3.2f);
}

TEST(Industry, EstimatesCountOnStocksExceptForTheOilRatio) {
  TestWorld game({"AB"}, EconomyData());
  Industry& industry = game['A'].Industry;
  EXPECT_EQ(industry.GetPossibleSupplyRatio(), 1);
  EXPECT_EQ(industry.GetPossibleOilSupplyRatio(), 1);

  game.AddCorps('A', game.At(0), 4, "Tank");
  Give(game['A'], {.Metal = 3, .Material = 100, .Oil = 100});
  game.At(0).GetResource(ResourceKind::Oil).ProductionPerRound = 1;
  EXPECT_EQ(industry.GetPossibleSupplyRatio(), 0.75f);
  EXPECT_EQ(industry.GetPossibleSupplyIP(), 1.5f);
  EXPECT_EQ(industry.GetPossibleOilSupplyRatio(), 0.25f);
  EXPECT_EQ(industry.GetPossibleOilSupplyIP(), 5);

  game.At(0).GetResource(ResourceKind::Metal).ProductionPerRound = 4;
  EXPECT_EQ(industry.GetPossibleSupplyRatio(), 1);
  EXPECT_EQ(industry.GetPossibleSupplyIP(), 4);
}

}  // namespace
}  // namespace hexfront
