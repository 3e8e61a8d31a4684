/*
 * Lets the scripted player run one nation until the game is decided or patience runs out, and
 * reports a batch of such games. A nation is chosen and described by its colour written as
 * "r,g,b". The outcome is stored as a word, which the printing then counts, so both functions must
 * use the same words.
 */
#include "balance/PlayerTrial.h"

#include <algorithm>

#include <fmt/format.h>

#include "ai/ScriptedPlayer.h"
#include "base/Error.h"
#include "common/Percentile.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

std::string ColourOf(const Nation& nation) {
  const Color& colour = nation.NationColor;
  // Channels from 0 to 1 become whole bytes, so 0.2 is written as 51. The colour asked for must
  // match this text exactly, without spaces.
  return fmt::format("{:.0f},{:.0f},{:.0f}", 255 * colour.r, 255 * colour.g, 255 * colour.b);
}

std::string DescribeNation(const WorldController& world, const Nation& nation) {
  std::vector<std::string> enemies;
  for (const Nation* other : world.Nations()) {
    // The war is looked up in this nation's own diplomacy, so each side of a war lists the other.
    if (other != &nation && nation.Diplomacy.HasActive<ContractWar>(nation, *other)) {
      enemies.push_back(fmt::format("{} (war score {})", ColourOf(*other), nation.AI().GetWarpoints(*other)));
    }
  }
  return fmt::format("{}: {} provinces, {} divisions{}", ColourOf(nation), world.CountOwnedProvinces(nation),
                     world.CountDivisionsOf(nation),
                     enemies.empty() ? "" : fmt::format(", at war with {}", fmt::join(enemies, " and ")));
}

}  // namespace

PlayerGame PlayAsScriptedPlayer(std::unique_ptr<WorldController> world, const std::string& colour,
                                std::uint64_t seed, int patience) {
  // An empty colour matches at once and so picks the first nation. A world without nations ends in
  // the error below.
  const auto played = std::ranges::find_if(
      world->Nations(), [&](const Nation* nation) { return colour.empty() || ColourOf(*nation) == colour; });
  if (played == world->Nations().end()) throw Error("No nation has the colour {}", colour);
  Nation* const nation = *played;
  // The player works on a nation inside the world. The world is held by the parameter, which
  // outlives both, and is destroyed when the game has been played.
  ScriptedPlayer player(*nation);
  RoundOutcome outcome = RoundOutcome::GameGoesOn;
  // A world that has already reached the round of patience is not played at all and counts as
  // unended.
  while (outcome == RoundOutcome::GameGoesOn && world->Round < patience) {
    // The player gives its orders first, so that the round that follows carries them out.
    player.TakeTurn();
    outcome = world->DoNextRound();
  }
  PlayerGame game{.Seed = seed, .Rounds = world->Round};
  game.Outcome = outcome == RoundOutcome::PlayerWon    ? "won"
                 : outcome == RoundOutcome::PlayerLost ? "lost"
                                                       : "unended";
  if (outcome == RoundOutcome::GameGoesOn) {
    std::vector<std::string> nations;
    for (const Nation* other : world->Nations()) nations.push_back(DescribeNation(*world, *other));
    game.World = fmt::format("{}", fmt::join(nations, "; "));
  }
  return game;
}

void PrintPlayerGames(const std::vector<PlayerGame>& games, int patience) {
  std::vector<double> endings;
  int won = 0;
  int lost = 0;
  for (const PlayerGame& game : games) {
    fmt::print("seed {:4}  {:8} round {:4}  {}\n", game.Seed, game.Outcome, game.Rounds, game.World);
    won += game.Outcome == "won";
    lost += game.Outcome == "lost";
    if (game.Outcome == "won") endings.push_back(game.Rounds);
  }
  // Unended games are what remains: of 20 games with 12 won and 5 lost, 3 are unended.
  fmt::print("\nThe scripted player, within {} rounds: won {}, lost {}, unended {} of {}\n", patience, won,
             lost, std::ssize(games) - won - lost, games.size());
  // Without a win there is no lowest or highest round to take.
  if (!endings.empty()) {
    fmt::print(
        "Round of the win: lowest {:.0f}, 25th percentile {:.0f}, median {:.0f}, 75th percentile {:.0f}, "
        "highest {:.0f}\n",
        std::ranges::min(endings), Percentile(endings, 25), Percentile(endings, 50), Percentile(endings, 75),
        std::ranges::max(endings));
  }
}

}  // namespace hexfront
