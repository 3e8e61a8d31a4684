/*
 * Plays whole stretches of the game by touch, from the main menu through production, a march and
 * rounds to saving, quitting and continuing. The first test lets the game generate its map and
 * looks for a place to march, while the others use a small fixed world of two nations. They cover
 * the autosave, its failure and a game left while a round is still being calculated. Savegame
 * texts serve as the measure of whether two states of a world are the same.
 */
#include <gmock/gmock.h>

#include "screens/TestGame.h"

namespace hexfront {
namespace {

// Bounds the wait for production, so that a division that is never finished fails the test instead
// of hanging it.
constexpr int MostRoundsForADivision = 30;

void TapEndRound(TestGame& game) {
  game.Tap("end-round");
  game.AwaitRound();
  game.DismissPopups();
}

void SaveAndQuit(TestGame& game) {
  game.Tap("menu");
  game.Tap("save-and-quit");
  game.Tap("yes");
}

void PlayTwoNations(TestGame& game) {
  TestWorld world({"AAAB"});
  world.PlayAs('A');
  world.AddCorps('A', world.At(0));
  game.Play(world);
}

// The first two neighbouring provinces of one nation.
std::pair<Province&, Province&> FindMarch(const WorldController& world) {
  // Unowned provinces are passed over, as two of them would otherwise compare equal by having no
  // owner.
  for (Province* from : world.Provinces()) {
    for (Province* to : from->Neighbours) {
      if (from->OwnedBy() && from->OwnedBy() == to->OwnedBy()) return {*from, *to};
    }
  }
  throw Error("No nation has room to march");
}

TEST(WholeGame, FromTheMainMenuToContinueByTouchAlone) {
  TestGame game;
  game.Tap("new-game");
  game.SlideTo("map-size", 20.5f);
  game.Tap("generate");
  game.App.Step();
  const auto [home, target] = FindMarch(game.World());
  Nation& chosen = *home.OwnedBy();
  game.TapProvince(home);
  game.Tap("tutorials");
  game.Tap("play");
  EXPECT_EQ(game.TextOf("title"), "Winning conditions");
  game.Tap("ok");
  ASSERT_EQ(&game.Played(), &chosen);
  EXPECT_FALSE(game.World().Player().Tutorials.Active);

  game.Tap("open-production");
  // The cheapest division, which even the smallest start stocks pay for.
  game.TapText("Militia (1)");
  game.TapText("Build");
  game.Tap("close");
  while (chosen.Production.PlacableDivisions.empty()) {
    ASSERT_LT(game.World().Round, MostRoundsForADivision);
    TapEndRound(game);
  }
  game.TapText(chosen.Production.PlacableDivisions.front()->DivisionName());
  game.TapProvince(home);
  ASSERT_EQ(home.CountCorpsOf(chosen), 1);
  TapEndRound(game);

  // The reference is held across the round, so the last check follows this very corps and not
  // whichever stands in the target.
  const Corps& corps = *home.GetCorps().front();
  game.TapProvince(home);
  game.Tap("corps-list/0");
  game.TapProvince(target);
  TapEndRound(game);
  EXPECT_EQ(&corps.GetPlace(), &target);

  const std::string round = game.TextOf("round");
  const std::string played = SavegameText(game.World());
  EXPECT_EQ(round, fmt::format("Round {}", game.World().Round));
  SaveAndQuit(game);
  EXPECT_FALSE(game->HasWorld());
  game.Tap("continue");
  EXPECT_EQ(game.TextOf("round"), round);
  // Compared as a bool, so that a failure does not print two whole savegames.
  EXPECT_TRUE(SavegameText(game.World()) == played);
}

TEST(WholeGame, TheAutosaveHoldsTheRoundAsItWasBefore) {
  TestGame game;
  PlayTwoNations(game);
  // Ending round 19 writes no savegame. Ending round 20 does, and the file says 20 because it is
  // written before the round is calculated.
  game.World().Round = 19;
  TapEndRound(game);
  EXPECT_FALSE(game->Savegames().HasSavegame());

  game.Tap("end-round");
  EXPECT_EQ(game.TextOf("loading"), "Autosaving...");
  game.AwaitRound();
  EXPECT_EQ(game->Savegames().LoadSavegame(game.Data, 1)->Round, 20);
}

TEST(WholeGame, AFailedAutosaveIsReportedAndTheRoundGoesOn) {
  TestGame game;
  PlayTwoNations(game);
  game.World().Round = 20;
  // A folder with something in it stands where the savegame should go, so the file cannot be
  // written there.
  std::filesystem::create_directories(game->Savegames().SavegamePath() / "in the way");
  game.PlayRound();
  EXPECT_TRUE(game.ShowsText("could not be saved"));
  EXPECT_EQ(game.World().Round, 21);
  EXPECT_FALSE(game.World().IsCalculating);
}

TEST(WholeGame, NothingOfAGameLeftInMidRoundShowsInTheNext) {
  TestGame game;
  PlayTwoNations(game);
  game.At(0).GetCorps().front()->MoveTo(game.At(1));
  game.Tap("resources-map");
  game.Tap("diplomacy-map");
  game.Tap("end-round");
  // One step starts the round without finishing it, so the messages below are queued in mid-round
  // and the game is left while it still calculates.
  game.App.Step();
  game.World().Interface().ShowInfoLater("Stale", "Stale", {});
  game.World().Interface().CreateNews("Stale", {});
  game.Tap("menu");
  game.Tap("save-and-quit");
  ASSERT_TRUE(game.World().IsCalculating);
  game.Tap("yes");

  game.Tap("continue");
  EXPECT_FALSE(game.IsShown("tooltip"));
  EXPECT_TRUE(game.Find<Button>("political-map").IsSelected());
  EXPECT_FALSE(game.Find<Button>("resources-map").IsSelected());
  EXPECT_FALSE(game.ShowsText("Stale"));
  game.PlayRound();
  EXPECT_FALSE(game.ShowsText("Stale"));
  EXPECT_EQ(game.TextOf("round"), "Round 2");
}

}  // namespace
}  // namespace hexfront
