/*
 * Checks how a nation splits its industry points between civil economy, supplies and production,
 * and what each round then pays for with them. The tests set shares and stocks, run DoNextRound or
 * BalanceIPAfterIncrease directly, and compare the resulting ratios, stocks and popups. The
 * expected numbers rest on the totals of the test data: 5 points for a nation as it starts and 10
 * after DoubleIndustry. Several tests reload the game before they look, so the saved values are
 * covered too.
 */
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
    // The 4 Material cover half of what the civil economy asks for, hence the paid ratio of 0.5
    // and 6 money. It is served first and nothing is left for the supplies, whose ratio drops to
    // 0.
    Give(nation, {.Metal = 5, .Material = 4});

    nation.Industry.DoNextRound();

    EXPECT_EQ(nation.Industry.GetCivilEcoPaidResourcesRatio(), 0.5f);
    EXPECT_EQ(nation.Industry.GetRealSuppliesRatio(), 0);
    EXPECT_EQ(StocksOf(nation), Stocks{.Money = 6});
  }
  // Both nations went through the same shortage, yet the list holds one pair of messages, because
  // only A is played. The order of the two also shows that the civil economy came first.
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
  // A slider of 0.4 gives 4 of the 10 points, just what the four divisions need, so the ratio is
  // 1; 0.8 gives 2 and 0.1 gives 0.25. A slider of 0 yields no supplies but no warning either,
  // since nothing was asked for. In the last case 1 Oil meets a need of 2, which halves the oil
  // ratio alone.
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
    // The popups are checked before the reload and the ratios after it, so the ratios have to
    // survive the savegame.
    game.SaveAndReload();

    EXPECT_FLOAT_EQ(game['A'].Industry.GetRealSuppliesRatio(), c.Ratio);
    EXPECT_FLOAT_EQ(game['A'].Industry.GetRealSuppliesOilRatio(), c.OilRatio);
    EXPECT_FLOAT_EQ(StocksOf(game['A']).Metal, 20 - 10 * c.Slider);
    // Oil use stops at the 2 that the tanks need, while Metal goes on with the points: slider 0.8
    // takes 8 Metal but 2 Oil, and slider 0.1 takes 1 of each.
    EXPECT_FLOAT_EQ(StocksOf(game['A']).Oil, std::max(0.0f, c.Oil - std::min(2.0f, 10 * c.Slider)));
  }
}

TEST(Industry, AGrowingTotalKeepsTheCivilAndSupplyPointsAndFeedsProduction) {
  TestWorld game({"AB"}, EconomyData());
  Nation& nation = game['A'];
  DoubleIndustry(nation);
  SetSliders(nation, 0.5f, 0.2f);
  // The total goes from 10 to 20. The civil economy had 5 points and the supplies 2, and they keep
  // them as 5/20 and 2/20; production rises from 3 points to 13, which is 0.65.
  game.At(0).GetResource(ResourceKind::Industry).Amount = 15;

  nation.Industry.BalanceIPAfterIncrease();
  EXPECT_EQ(nation.ResourceIndustry.Amount, 20);
  EXPECT_FLOAT_EQ(nation.Industry.Shares().CivilEco, 0.25f);
  EXPECT_FLOAT_EQ(nation.Industry.Shares().Supplies, 0.1f);
  EXPECT_FLOAT_EQ(nation.Industry.Shares().Production, 0.65f);
}

// Production takes the loss of factories, until it has no points left.
TEST(Industry, AFallingTotalNeverLeavesAUseMorePointsThanThereAre) {
  struct Case {
    float NewIndustry, CivilEco, Supplies, Production;
  };
  // Out of 30 points the shares are 15, 6 and 9. With 25 left, production alone gives up 5 and
  // keeps 4/25 = 0.16. With 5 left, the 15 and 6 no longer fit even without production, so they
  // shrink in proportion, to 5/7 and 2/7.
  for (const Case& c : {Case{20, 0.6f, 0.24f, 0.16f}, Case{0, 5.0f / 7, 2.0f / 7, 0}}) {
    SCOPED_TRACE(c.NewIndustry);
    TestWorld game({"AB"}, EconomyData());
    Nation& nation = game.PlayAs('A');
    game.At(0).GetResource(ResourceKind::Industry).Amount = 25;
    // The total has to be brought up to 30 before the sliders are set and the factories taken
    // away, as the balancing works from the points held before the change.
    nation.UpdateNationalResources();
    SetSliders(nation, 0.5f, 0.2f);
    game.At(0).GetResource(ResourceKind::Industry).Amount = c.NewIndustry;

    nation.Industry.BalanceIPAfterIncrease();
    EXPECT_FLOAT_EQ(nation.Industry.Shares().CivilEco, c.CivilEco);
    EXPECT_FLOAT_EQ(nation.Industry.Shares().Supplies, c.Supplies);
    EXPECT_FLOAT_EQ(nation.Industry.Shares().Production, c.Production);
  }
}

// What a share would take beyond the whole comes out of production first, then out of the supplies; the
// rounding error of shares that are meant to make the whole is let through.
TEST(Industry, SharesNeverMakeMoreThanTheWhole) {
  // In the third case the shares make 1.7: production gives its whole 0.4 and the supplies the
  // other 0.3. In the fourth, each share is first held between 0 and 1. The last case is five
  // float steps above 0.5, one more than EXPECT_FLOAT_EQ tolerates, so cutting it back to 0.5
  // would be noticed.
  const struct {
    IndustryShares Wanted, Kept;
  } cases[] = {
      {{0.2f, 0.3f, 0.4f}, {0.2f, 0.3f, 0.4f}},
      {{0.2f, 0.3f, 0.7f}, {0.2f, 0.3f, 0.5f}},
      {{0.5f, 0.8f, 0.4f}, {0.5f, 0.5f, 0}},
      {{3, -1, 0.5f}, {1, 0, 0}},
      {{0.3f, 0.2f, 0.5000003f}, {0.3f, 0.2f, 0.5000003f}},
  };
  TestWorld game({"AB"}, EconomyData());
  Industry& industry = game['A'].Industry;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Wanted.CivilEco << ", " << c.Wanted.Supplies << ", "
                                    << c.Wanted.Production);
    industry.SetShares(c.Wanted);
    EXPECT_FLOAT_EQ(industry.Shares().CivilEco, c.Kept.CivilEco);
    EXPECT_FLOAT_EQ(industry.Shares().Supplies, c.Kept.Supplies);
    EXPECT_FLOAT_EQ(industry.Shares().Production, c.Kept.Production);
  }
}

// Older savegames may hold shares beyond the whole, and they still load as they were written.
TEST(Industry, SharesBeyondTheWholeSurviveASavegame) {
  TestWorld game({"AB"}, EconomyData());
  // The three shares add up to 1 although each lies outside 0 to 1. Parsing must not go through
  // the limits of SetShares, which would cut the 3 down to 1.
  const XmlDocument element("industry", R"(<industry sliderCivEco="3" sliderSupplies="1.2"
      sliderProduction="-3.2" realSuppliesRatio="0" realSuppliesOilRatio="0" realCivEcoPaidResRatio="1"/>)");
  game['A'].Industry.ParseFromXML(element.Root());
  game.SaveAndReload();
  EXPECT_FLOAT_EQ(game['A'].Industry.Shares().CivilEco, 3);
  EXPECT_FLOAT_EQ(game['A'].Industry.Shares().Supplies, 1.2f);
  EXPECT_FLOAT_EQ(game['A'].Industry.Shares().Production, -3.2f);
}

TEST(Industry, EstimatesCountOnStocksExceptForTheOilRatio) {
  TestWorld game({"AB"}, EconomyData());
  Industry& industry = game['A'].Industry;
  // Without any troops there is no need to divide by, and the estimate is full supply.
  EXPECT_EQ(industry.GetPossibleSupplyRatio(), 1);
  EXPECT_EQ(industry.GetPossibleOilSupplyRatio(), 1);

  game.AddCorps('A', game.At(0), 4, "Tank");
  // Four tanks need 4 Metal and 4 Oil. The 3 Metal in stock make 0.75, while the 100 Oil in stock
  // are ignored and the income of 1 makes 0.25.
  Give(game['A'], {.Metal = 3, .Material = 100, .Oil = 100});
  game.At(0).GetResource(ResourceKind::Oil).ProductionPerRound = 1;
  EXPECT_EQ(industry.GetPossibleSupplyRatio(), 0.75f);
  EXPECT_EQ(industry.GetPossibleSupplyIP(), 1.5f);
  EXPECT_EQ(industry.GetPossibleOilSupplyRatio(), 0.25f);
  EXPECT_EQ(industry.GetPossibleOilSupplyIP(), 5);

  // The income of 4 Metal now covers the need, and the estimate stops at 1 however much is left
  // over.
  game.At(0).GetResource(ResourceKind::Metal).ProductionPerRound = 4;
  EXPECT_EQ(industry.GetPossibleSupplyRatio(), 1);
  EXPECT_EQ(industry.GetPossibleSupplyIP(), 4);
}

}  // namespace
}  // namespace hexfront
