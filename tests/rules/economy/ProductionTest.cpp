/*
 * Runs the production queue: ordering, paying, working off rounds and handing over the finished
 * item. An order joins the end of CurrentlyBuilding, each round spends the points of the
 * production share from front to back, and finished divisions move on to PlacableDivisions while
 * other items take effect directly. The tests change the templates in the game's own data before
 * ordering, so these costs apply at once.
 */
#include <gmock/gmock.h>

#include "support/EconomyWorld.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

// The name must be that of a buildable division, as the result of the search is dereferenced
// straight away. Being locked does not stop an order placed this way: "Old guard" is queued here
// although it still waits for research.
void Order(Nation& nation, std::string_view name) {
  nation.Production.BuildDivision(*nation.Production.FindBuildableDivision(name)->GetDivision());
}

std::vector<int> RoundsLeft(const Nation& nation) {
  std::vector<int> rounds;
  rounds.reserve(nation.Production.CurrentlyBuilding.size());
  for (const auto& item : nation.Production.CurrentlyBuilding) rounds.push_back(item->RoundsLeft);
  return rounds;
}

TEST(Production, AnItemThatDoesNotFitHoldsUpAllBehindIt) {
  TestWorld game({"AB"}, EconomyData());
  Nation& nation = game['A'];
  DoubleIndustry(nation);
  // Two of these at 6 points do not fit into 10. The first advances, the second waits, and "Foot"
  // behind it waits too instead of slipping past.
  game.Data.Divisions[1].Buildable.CostsIndustryPerRound = 6;
  for (const char* name : {"Old guard", "Old guard", "Foot"}) Order(nation, name);

  game.Play();
  EXPECT_THAT(RoundsLeft(nation), ElementsAre(2, 3, 3));
  game.Play(2);
  EXPECT_THAT(RoundsLeft(nation), ElementsAre(3, 3));
  EXPECT_EQ(nation.Production.PlacableDivisions.size(), 1u);

  // "Old guard" and "Foot" together need 7 points, 6 and 1. This share yields a hair less and both
  // still advance; 0.6999 yields 6.999, which is a real shortage, so only the first one moves.
  nation.Industry.SetShares({.Production = 0.6999997f});
  game.Play();
  EXPECT_THAT(RoundsLeft(nation), ElementsAre(2, 2)) << "a rounding error is forgiven";
  nation.Industry.SetShares({.Production = 0.6999f});
  game.Play();
  EXPECT_THAT(RoundsLeft(nation), ElementsAre(1, 2));
}

TEST(Production, CostsArePaidAtOnceAndRefundedInFull) {
  TestWorld game({"AB"}, EconomyData());
  Nation& nation = game['A'];
  BuildableTemplate& foot = game.Data.Divisions[0].Buildable;
  // Each resource gets a different amount, so a cost charged to or refunded from the wrong stock
  // would show.
  foot.CostsMetal = 1;
  foot.CostsMaterial = 2;
  foot.CostsOil = 3;
  foot.CostsMoney = 4;
  foot.CostsManpower = 5;
  Give(nation, {1, 2, 3, 4});
  // All four stocks match the costs exactly, and only the manpower is lacking.
  EXPECT_FALSE(nation.Production.CanAfford(foot));
  nation.IncreaseResource(ResourceKind::Manpower, 5);
  nation.Industry.SetShares({.Production = 0});
  EXPECT_TRUE(nation.Production.CanAfford(foot)) << "only the total of industry points counts";
  // 6 points per round are more than the 5 the nation has in total, so no choice of shares could
  // ever pay for it.
  EXPECT_FALSE(nation.Production.CanAfford({.CostsIndustryPerRound = 6}));

  Order(nation, "Foot");
  EXPECT_EQ(StocksOf(nation), Stocks{});
  EXPECT_EQ(nation.ResourceManpower.Amount, 0);
  nation.Production.AbortBuilding(*nation.Production.CurrentlyBuilding[0]);
  EXPECT_EQ(StocksOf(nation), (Stocks{1, 2, 3, 4}));
  EXPECT_EQ(nation.ResourceManpower.Amount, 5);
  EXPECT_THAT(RoundsLeft(nation), ElementsAre());
}

TEST(Production, ThePlayersNewFactoryGoesToProduction) {
  TestWorld game({"AB"}, EconomyData());
  game.PlayAs('A');
  for (const char letter : {'A', 'B'}) {
    // Out of 5 points these are 1.5 and 0.6. With the sixth point the played nation keeps those
    // amounts, as 0.25 and 0.1, and production gets the rest; B keeps its shares, so each of its
    // uses grows a little.
    SetSliders(game[letter], 0.3f, 0.12f);
    game[letter].Production.BuildEnhancement(game.At(letter - 'A').GetEnhancement(EnhancementKind::Industry));
    game[letter].Production.DoNextRound();
    game[letter].UpdateNationalResources();
    EXPECT_EQ(game[letter].ResourceIndustry.Amount, 6);
  }
  EXPECT_FLOAT_EQ(game['A'].Industry.Shares().CivilEco, 0.25f);
  EXPECT_FLOAT_EQ(game['A'].Industry.Shares().Supplies, 0.1f);
  EXPECT_FLOAT_EQ(game['A'].Industry.Shares().Production, 0.65f);
  EXPECT_EQ(game['B'].Industry.Shares().CivilEco, 0.3f);
  EXPECT_THAT(game.Interface.HiddenPopups,
              ElementsAre("Province enhancement: We have finished building the following province "
                          "enhancement:\n" +
                          game.Data.Template(EnhancementKind::Industry).Title));
}

TEST(Production, EveryKindOfItemIsFinishedAfterALoad) {
  TestWorld game({"AAB"}, EconomyData());
  Order(game['A'], "Old guard");
  game.Play(3);
  // "Foot" takes three rounds and gets two before the save, so it is reloaded with one to go,
  // while "Old guard" is already waiting to be placed.
  Order(game['A'], "Foot");
  game.Play(2);
  // These two need a single round, so the one played after the load finishes them together with
  // "Foot".
  game['A'].Production.BuildElse(game['A'].Production.TemplateICBM);
  game['A'].Production.BuildEnhancement(game.At(1).GetEnhancement(EnhancementKind::CS));

  game.SaveAndReload();
  game.Play();

  const auto& waiting = game['A'].Production.PlacableDivisions;
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(waiting[0]->DivisionName(), "Old guard");
  EXPECT_EQ(waiting[1]->DivisionName(), "Foot");
  EXPECT_EQ(game['A'].ICBMs, 1);
  EXPECT_EQ(game.At(1).GetResource(ResourceKind::CS).Amount, 1);
}

}  // namespace
}  // namespace hexfront
