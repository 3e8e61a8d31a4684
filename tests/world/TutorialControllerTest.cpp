/*
 * Checks in which rounds and situations the player is shown tips and tutorials, and that hiding
 * them or switching help off survives a reload. DueIn() sets the round without playing it, asks
 * for both kinds of advice and returns what reached the interface, so a test can jump from round
 * to round and change the nation in between.
 */
#include <gmock/gmock.h>

#include "support/TestWorld.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tutorials : testing::Test {
  Tutorials() {
    game.PlayAs('A').ResourceMoney.Amount = 100;
    game->Player().Tutorials.Active = true;
  }

  std::vector<std::string> DueIn(int round) {
    game->Round = round;
    game.Interface.Advices.clear();
    // Tips draw from a generator of the test's own, so the game's random sequence stays untouched.
    game->Player().Tutorials.ShowTips(tipRandom);
    game->Player().Tutorials.ShowTutorials();

    std::vector<std::string> due;
    due.reserve(game.Interface.Advices.size());
    for (const HelpAdvice& advice : game.Interface.Advices)
      due.push_back(advice.Tutorial ? advice.ID : advice.Text);
    return due;
  }

  TestWorld game{{"AB"}};
  Random tipRandom{1};
};

TEST_F(Tutorials, EachBelongsToItsSituation) {
  Nation& nation = game['A'];
  // The rounds 14, 16, 21 and 26 are no multiples of five, so no tip mixes with the tutorials.
  EXPECT_THAT(DueIn(14), IsEmpty());
  EXPECT_THAT(DueIn(16), ElementsAre("production1", "research1"));

  nation.Research.GetTech(TechKind::Metal).Level = 1;
  game.AddCorps('A', game.At(0));
  EXPECT_THAT(DueIn(21), IsEmpty());

  game.Sign(ContractKind::War, 'B', 'A');
  nation.Production.BuildElse(nation.Production.TemplateICBM);
  nation.Industry.SetShares({.Production = 0});
  nation.ResourceMoney.Amount = 1;
  nation.Diplomacy.Aggressiveness = 11;
  EXPECT_THAT(DueIn(26), ElementsAre("industry1", "industry2", "industry3", "diplomacy1"));
}

TEST_F(Tutorials, OneReturnsEveryThirdRoundUntilItIsHidden) {
  game['A'].ResourceMoney.Amount = 0;
  // Round 5 lies in the range below and would otherwise bring a tip as well.
  game->Player().Tutorials.Tips.clear();
  for (int round = 1; round <= 6; ++round) EXPECT_EQ(DueIn(round).size(), round % 3 == 0 ? 1u : 0u) << round;

  game->Player().Tutorials.Tutorials[0].Hide = true;
  game.SaveAndReload();
  EXPECT_THAT(DueIn(9), IsEmpty());
}

TEST_F(Tutorials, ATipComesEveryFifthRoundAndLeavesTheGameAlone) {
  for (HelpAdvice& tip : game->Player().Tutorials.Tips) tip.Hide = true;
  EXPECT_THAT(DueIn(5), IsEmpty());

  // With a single tip left, the random choice has only one possible result.
  game->Player().Tutorials.Tips[7].Hide = false;
  game.SaveAndReload();
  const auto draws = game->Random().DrawsTaken();
  EXPECT_THAT(DueIn(9), IsEmpty());
  EXPECT_THAT(DueIn(10), ElementsAre(game.Data.Tips[7].Text));
  EXPECT_EQ(game->Random().DrawsTaken(), draws);

  game->Player().Tutorials.Active = false;
  game.SaveAndReload();
  EXPECT_THAT(DueIn(20), IsEmpty());
}

}  // namespace
}  // namespace hexfront
