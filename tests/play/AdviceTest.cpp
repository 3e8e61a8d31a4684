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
