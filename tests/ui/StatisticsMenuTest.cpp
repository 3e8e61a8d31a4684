/*
 * Opens the statistics from the game menu and reads the ranking tab by tab, as the text of its
 * rows. The four nations cover the cases that differ: the player, an ally whose figures are open,
 * a stranger whose figures are hidden, and an eliminated nation ranked by its best values.
 */
#include <gmock/gmock.h>

#include "screens/TestGame.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

// The player leads A and is allied with C. B is a stranger, and D, once the greatest, is gone.
class StatisticsMenu : public testing::Test {
protected:
  StatisticsMenu() {
    TestWorld world({"AABBBBCD"});
    world.PlayAs('A');
    world.Sign(ContractKind::Alliance, 'A', 'C');
    world.AddCorps('A', world.At(0), 2);
    world.AddCorps('A', world.At(1), 1, "Tanks");
    world['B'].Statistics.UpdateRating();
    // Set by hand before the nation is deleted. The rating is the sum of the rest: 5000 + 4000 + 3
    // + 20 = 9023.
    world['D'].Statistics.Highest = {
        .Military = 5000, .Eco = 4000, .Tech = 3, .Territory = 20, .Rating = 9023};
    // The province goes to A in both owner and controller, which gives A three provinces and third
    // place by territory, behind 20 and 4.
    world->SetProvinceOwner(world.At(7), &world['A']);
    world->SetProvinceController(world.At(7), &world['A']);
    world->DeleteNation(world['D']);
    game.Play(world);
    game.Tap("menu");
  }

  std::vector<std::string> Row(int index) { return game.Texts(fmt::format("ranking/{}", index)); }

  TestGame game;
};

TEST_F(StatisticsMenu, KeepsTheSecretsOfStrangersAndRanksTheEliminatedByTheirHeight) {
  game.Tap("open-statistics");
  EXPECT_THAT(game.Texts("header"), ElementsAre("Rank", "Rating", "Military", "Eco", "Tech", "Territory"));
  EXPECT_THAT(Row(0), ElementsAre("1.", "9023.0", "5000.0", "4000.0", "3.0", "20.0"));

  EXPECT_FALSE(game.IsShown("territory-note"));
  game.Tap("tab-territory");
  EXPECT_TRUE(game.IsShown("territory-note"));
  EXPECT_THAT(Row(0), ElementsAre("1.", "20.0", "0", "0"));
  // The stranger's value is hidden, but its provinces can be counted on the map. It has no bar
  // either, since the length would give the value away.
  EXPECT_THAT(Row(1), ElementsAre("2.", "?", "4", "4"));
  EXPECT_FALSE(game.IsShown("ranking/1/bar"));
  EXPECT_THAT(Row(3), ElementsAre("4.", "1.0", "1", "1"));
  EXPECT_EQ(game.TextOf("our-place"), "Our rank: 3 of 4");

  // The stranger and the ally have no army, and stay in the order of the last tab.
  game.Tap("tab-military");
  EXPECT_THAT(Row(1), ElementsAre("2.", testing::_, "2", "1", "3"));
  EXPECT_THAT(Row(2), ElementsAre("3.", "?", "?", "?", "?"));
  EXPECT_THAT(Row(3), ElementsAre("4.", "0.0", "0", "0", "0"));
  game.Tap("tab-eco");
  EXPECT_THAT(Row(0), ElementsAre("1.", "4000.0", "0", "0"));
  game.Tap("tab-tech");
  EXPECT_THAT(Row(0), ElementsAre("1.", "3.0"));

  game.Tap("ok");
  EXPECT_TRUE(game->HasWorld());
  EXPECT_FALSE(game->Popups().HasActivePopups());
}

}  // namespace
}  // namespace hexfront
