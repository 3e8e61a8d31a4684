/*
 * Tests the AI's economic parts one at a time: industry shares, production, research and trading.
 * Each test sets up stocks and armies, runs the part's own round directly instead of a whole game
 * round, and reads the outcome from the nation or the market. Where chance plays a role the draws
 * are scripted first, so their number and order must match what the AI asks for.
 */
#include <gmock/gmock.h>

#include "ai/AIIndustry.h"
#include "ai/AIMain.h"
#include "ai/AIProduction.h"
#include "ai/AIResearch.h"
#include "ai/AITrading.h"
#include "rules/economy/MarketController.h"
#include "support/EconomyWorld.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

std::vector<std::string> Queue(const Nation& nation) {
  std::vector<std::string> names;
  names.reserve(nation.Production.CurrentlyBuilding.size());
  for (const auto& item : nation.Production.CurrentlyBuilding) names.push_back(item->Template().BuildName);
  return names;
}

TEST(AIIndustry, SuppliesOnlyAnArmyThatNeedsItAndLetsMoneyCatchUp) {
  TestWorld game({"AB"}, EconomyData());
  Nation& nation = game['A'];
  DoubleIndustry(nation);
  Corps& corps = game.AddCorps('A', game.At(0), 3);
  // Each call runs a fresh AI round, so the results follow the changes made since the last one.
  // The three amounts add up to the nation's 10 industry points.
  const auto split = [&] {
    nation.AI().Industry().DoNextRound();
    const Industry& industry = nation.Industry;
    return std::vector{industry.GetCivilEcoIP(), industry.GetSuppliesIP(), industry.GetProductionIP()};
  };
  const auto points = [](float civil, float supplies, float production) {
    return testing::Pointwise(testing::FloatNear(1e-4f), {civil, supplies, production});
  };

  Give(nation, {.Metal = 18, .Material = 50, .Money = 10});
  // The corps is at full organisation and the country at peace, so supplies get nothing although
  // the army would use some.
  EXPECT_THAT(split(), points(2, 0, 8));

  // Losing a single point of organisation is enough to make the AI pay the corps' full 3 points of
  // supplies.
  corps.Divisions[0]->Organisation -= 1;
  Give(nation, {.Metal = 100});
  nation.Production.BuildEnhancement(game.At(0).GetEnhancement(EnhancementKind::CS));
  EXPECT_THAT(split(), points(5.68f, 3, 1.32f));

  corps.Divisions[0]->Organisation += 1;
  game.AddCorps('A', game.At(0), 20);
  game.Sign(ContractKind::War, 'B', 'A');
  // Organisation is full again, but war alone makes supplies necessary. The enlarged army needs
  // more than there is, so it takes all 10 points and leaves nothing for the rest.
  EXPECT_THAT(split(), points(0, 10, 0));
}

TEST(AIProduction, TheArmysShareFollowsCharacterAndStrongerOpponents) {
  TestWorld game({"ABC"}, EconomyData());
  Nation& nation = game['A'];
  DoubleIndustry(nation);
  Give(nation, {.Metal = 100, .Material = 100});
  const auto allowed = [&] {
    nation.AI().Production().DoNextRound();
    return nation.AI().Production().MaxPossibleSupplyIP;
  };

  // That is half of the 10 industry points; the economic character below halves it again to 2.5.
  EXPECT_EQ(allowed(), 5);
  nation.Aims.AddGlobal(GlobalAim::EconomyPower);
  EXPECT_EQ(allowed(), 2.5f);

  game.AddCorps('B', game.At(1), 5);
  nation.Aims.AddLocal<LocalAimDefendAgainst>(game['B']);
  // Scripted draws keep the estimate of B's army the same on every run.
  game->Random().Script({0.5f, 0.5f});
  EXPECT_FLOAT_EQ(allowed(), 6);

  game.AddCorps('C', game.At(2), 20);
  game.Sign(ContractKind::War, 'C', 'A');
  // Even against a far larger enemy the allowance stops at 8 of the 10 points.
  EXPECT_EQ(allowed(), 8);
}

TEST(AIProduction, ACorpsIsDisbandedTwoRoundsAfterItWasLastOneTooMany) {
  TestWorld game({"AB"}, EconomyData());
  // These references turn false once their corps is gone, which is how the test notices the
  // disbanding.
  const Ref<Corps> abroad = &game.AddCorps('A', game.At(1));
  const Ref<Corps> atHome = &game.AddCorps('A', game.At(0));
  AIProduction& ai = game['A'].AI().Production();
  // Without any goods the army is too large in each of these rounds, which keeps renewing the
  // wait, so nothing is disbanded yet.
  for (int round = 0; round < 4; ++round) ai.DoNextRound();

  Give(game['A'], {.Metal = 100, .Material = 100});
  ai.DoNextRound();
  EXPECT_TRUE(atHome);
  ai.DoNextRound();
  // The goods ended the shortage two rounds ago, and the corps goes all the same. The one standing
  // in B's province is spared, although it was added first.
  EXPECT_FALSE(atHome);
  EXPECT_TRUE(abroad);
}

TEST(AIProduction, QueuesOneMissileThenDivisionsThenEnhancements) {
  GameData data = EconomyData();
  data.Divisions[0].AI_Standard_Div = true;
  TestWorld game({"AB"}, data);
  Nation& nation = game['A'];
  Give(nation, {.Metal = 100, .Material = 100});
  nation.Production.TemplateICBM.Locked = false;
  nation.Production.FindBuildableDivision("Old guard")->Locked = false;

  // The missile; the standard kind twice, but it is only there for the first pick; the last enhancement.
  game->Random().Script({0, 0, 0, 0, 0, 0, 1, 0});
  nation.AI().Production().DoNextRound();
  // The second round must not queue another missile while the first is still being built.
  nation.AI().Production().DoNextRound();

  EXPECT_THAT(Queue(nation),
              ElementsAre("ICBM", "Foot", "Old guard", data.Template(EnhancementKind::Fortress).Title));
}

TEST(AIResearch, StartsWhatItsBudgetCoversAndNothingAtWar) {
  TestWorld game({"ABC"}, EconomyData());
  game['A'].Aims.AddGlobal(GlobalAim::HighTechState);
  game.Sign(ContractKind::War, 'B', 'C');
  Give(game['A'], {.Money = 14});
  // B is far richer than A, so the war is what explains why it researches nothing.
  Give(game['B'], {.Money = 1000});

  game->Random().Script({0, 0, 1, 1});
  // A takes its turn before B, so the scripted draws go to A.
  game['A'].AI().Research().DoNextRound();
  game['B'].AI().Research().DoNextRound();

  EXPECT_TRUE(game['A'].Research.GetTech(TechKind::Infantry).Active());
  EXPECT_TRUE(game['A'].Research.GetTech(TechKind::Material).Active());
  EXPECT_EQ(game['A'].Research.GetFinalCosts(), 6);
  EXPECT_EQ(game['B'].Research.GetFinalCosts(), 0);
}

TEST(AITrading, OffersAQuarterOfItsIncomeAndTriesHalfOfTheOffersThatSuit) {
  TestWorld game({"AB"}, EconomyData());
  MarketController& market = game->Market();
  // B is the player here, so its sales show up as messages that the test can count.
  Give(game.PlayAs('B'), {.Oil = 100});
  for (int i = 0; i < 5; ++i) {
    MarketOffer& offer = market.CreateOffer(game['B']);
    offer.Offering = ResourceKind::Oil;
    offer.WannaHave = ResourceKind::Metal;
    offer.MaxUnits = 2;
  }
  // A quarter of this income of 8 gives the 2 units that A puts on offer itself.
  game.At(0).GetResource(ResourceKind::Metal).ProductionPerRound = 8;
  Give(game['A'], {.Metal = 100, .Material = 100, .Money = 100});

  game['A'].AI().Trading().DoNextRound();

  // Half of five offers, rounded up, is three. Three trades of 2 units turn 6 metal into 6 oil.
  EXPECT_EQ(StocksOf(game['A']), (Stocks{94, 100, 6, 100}));
  ASSERT_EQ(game->InfoMessages.size(), 3u);
  EXPECT_EQ(game->InfoMessages[0].Content, "We sold 2.00 Oil\nfor 2.00 Metal");
  const auto own = market.GetFiltered(game['A'], game['A']);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0]->Offering, ResourceKind::Metal);
  EXPECT_EQ(own[0]->WannaHave, ResourceKind::Oil);
  EXPECT_EQ(own[0]->MaxUnits, 2);

  game.At(0).GetResource(ResourceKind::Metal).ProductionPerRound = 0;
  // Dropping the production is not enough; the national figures are brought up to date before the
  // AI looks at them. With no metal income left, it withdraws its own offer.
  game['A'].UpdateNationalResources();
  game['A'].AI().Trading().DoNextRound();
  EXPECT_THAT(market.GetFiltered(game['A'], game['A']), testing::IsEmpty());
}

}  // namespace
}  // namespace hexfront
