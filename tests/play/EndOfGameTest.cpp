/*
 * Plays a decided war to its end by victory, by annexation or by surrender, and checks what
 * follows on the screen. Each test sets up the war with PlayDecidedWar, brings the game to its end
 * and passes the result to ExpectStatisticsAndThenACleanNewGame. That helper needs the statistics
 * to be showing already, so any message before them must be closed first. It then starts another
 * game in the same application, to show that no popup, request or contract is carried over.
 */
#include <gmock/gmock.h>

#include "rules/diplomacy/PeaceTerms.h"
#include "screens/TestGame.h"

namespace hexfront {
namespace {

// The player leads A in a war against B, and the victor holds all the land.
void PlayDecidedWar(TestGame& game, char victor) {
  TestWorld world({"AABB"});
  world.PlayAs('A');
  world->Player().Tutorials.Active = false;
  world.Sign(ContractKind::War, 'A', 'B');
  // Just the control changes hands, while the owners stay, so there is occupied land for a peace
  // to settle.
  for (Province* province : world->Provinces()) world->SetProvinceController(*province, &world[victor]);
  game.Play(world);
}

void EndTurn(TestGame& game) {
  game.Tap("end-round");
  game.AwaitRound();
}

void ExpectStatisticsAndThenACleanNewGame(TestGame& game) {
  EXPECT_TRUE(game.IsShown("ranking/1"));
  EXPECT_THAT(game.Texts("ranking"), testing::Not(testing::Contains("?")));
  game.Tap("ok");
  ASSERT_FALSE(game->HasWorld());
  EXPECT_FALSE(game->Savegames().HasSavegame());

  game.Tap("new-game");
  game.SlideTo("map-size", 20.5f);
  game.Tap("generate");
  game.App.Step();
  game.TapProvince(*game.World().GetCentralProvince(*game.World().Nations().at(0)));
  game.Tap("play");
  game.Tap("ok");
  EXPECT_FALSE(game->Popups().HasActivePopups());
  EXPECT_FALSE(game.IsShown("requests"));
  game.Tap("open-diplomacy");
  EXPECT_TRUE(game.IsShown("no-contracts"));
  game.Tap("close");
  EndTurn(game);
  EXPECT_EQ(game.TextOf("round"), "Round 1");
}

TEST(EndOfGame, AnnexingTheLastEnemyWins) {
  TestGame game;
  PlayDecidedWar(game, 'A');
  game.Tap("open-diplomacy");
  game.Tap("nations/1");
  game.Tap("offer-peace");
  game.Tap("annex");
  game.Tap("close");
  EndTurn(game);
  ASSERT_TRUE(game.ShowsText("You gained world domination!"));
  game.Tap("ok");
  ExpectStatisticsAndThenACleanNewGame(game);
}

TEST(EndOfGame, ADictatedPeaceCannotBeDeclinedAndAnAnnexationLoses) {
  TestGame game;
  PlayDecidedWar(game, 'B');
  game->Popups().CreatePopupRequest(
      game['B'].Diplomacy.Send(PeaceTerms{.ClaimedProvinces = 1}, game.Played()));
  // Terms worth the whole war cannot be declined: the request stays open after this tap, and its
  // text can still be read.
  game.Tap("decline");
  EXPECT_THAT(game.TextOf("content"), testing::EndsWith("conditions:\n1 of our provinces."));
  game.Tap("accept");
  // A owned two provinces and ceded one.
  EXPECT_EQ(game.World().CountOwnedProvinces(game.Played()), 1);

  PlayDecidedWar(game, 'B');
  // Nobody answers this offer; ending the turn is enough to carry the annexation out.
  game['B'].Diplomacy.Send(PeaceTerms{.Annexation = true}, game.Played());
  EndTurn(game);
  ASSERT_TRUE(game.ShowsText("Your nation got exterminated."));
  game.Tap("ok");
  ExpectStatisticsAndThenACleanNewGame(game);
}

TEST(EndOfGame, SurrenderingLeavesEverythingBehind) {
  TestGame game;
  PlayDecidedWar(game, 'A');
  game.World().Player().Requests.CreateEntry(game['B'].Diplomacy.Send(PeaceTerms(), game.Played()));
  game.Tap("menu");
  game.Tap("surrender");
  game.Tap("yes");
  ExpectStatisticsAndThenACleanNewGame(game);
}

}  // namespace
}  // namespace hexfront
