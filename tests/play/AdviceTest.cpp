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

}  // namespace
}  // namespace hexfront
