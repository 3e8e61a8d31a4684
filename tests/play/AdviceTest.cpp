#include <gmock/gmock.h>

#include "screens/TestGame.h"

namespace hexfront {
namespace {

TEST(Advice, ComesAfterARoundAndHoldsUpTheNextUntilItIsRead) {
  TestWorld world({"AB"});
  Nation& nation = world.PlayAs('A');
  world.Supply('A');
  nation.Diplomacy.Aggressiveness = 50;
  world->Player().Tutorials.Active = true;
  TestGame game(world);

  std::vector<std::string> read;
  for (int round = 1; round <= 10; ++round) {
    game.Tap("end-round");
    game.AwaitRound();
    while (game.IsShown("ok")) {
      EXPECT_FALSE(game.Find<Button>("end-round").IsInteractable());
      if (game.IsShown("hide")) read.push_back(fmt::format("{} {}", round, game.TextOf("title")));
      if (round == 6) game.Tap("hide");
      game.Tap("ok");
    }
  }
  EXPECT_THAT(read,
              testing::ElementsAre("3 Tutorial", "5 Did you know...", "6 Tutorial", "10 Did you know..."));
}

// A tutorial keeps coming back while its situation lasts, until the player ticks its box; that box is kept
// through "Save & quit" and "Continue".
TEST(Advice, ATutorialThatIsHiddenStaysHiddenInTheContinuedGame) {
  TestWorld world({"AB"});
  Nation& nation = world.PlayAs('A');
  nation.ResourceMoney.Amount = 1000;
  nation.Production.BuildDivision(*nation.Production.BuildableDivisions.at(0)->GetDivision());
  world->Player().Tutorials.Active = true;
  TestGame game(world);

  std::vector<int> shown;
  const auto playRounds = [&](int rounds, bool hide) {
    for (int i = 0; i < rounds; ++i) {
      Industry& industry = game.Played().Industry;
      industry.SetShares({.CivilEco = 1, .Production = 0});
      game.Tap("end-round");
      game.AwaitRound();
      while (game.IsShown("ok")) {
        if (game.IsShown("hide") && game.TextOf("content").starts_with("Our build queue")) {
          shown.push_back(game.World().Round);
          if (hide) game.Tap("hide");
        }
        game.Tap("ok");
      }
    }
  };
  playRounds(6, false);
  EXPECT_THAT(shown, testing::ElementsAre(3, 6));

  playRounds(3, true);
  game.Tap("menu");
  game.Tap("save-and-quit");
  game.Tap("yes");
  game.Tap("continue");
  game.App.Step();
  playRounds(9, false);
  EXPECT_THAT(shown, testing::ElementsAre(3, 6, 9));
}

// Tutorials speak of the played nation's troubles, so a world that nobody leads, as the computer plays it
// alone, has none to offer. Past the opening, a nation without corps, research or money would be offered
// some.
TEST(Advice, NoTutorialComesWhileNoNationIsPlayed) {
  TestWorld world({"AB"});
  TutorialController& tutorials = world->Player().Tutorials;
  tutorials.Active = true;
  for (const int round : {16, 19, 22}) {
    world->Round = round;
    tutorials.ShowTutorials();
  }
  EXPECT_THAT(world.Interface.Advices, testing::IsEmpty());

  world.PlayAs('A');
  tutorials.ShowTutorials();
  EXPECT_THAT(world.Interface.Advices, testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace hexfront
