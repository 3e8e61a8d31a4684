#pragma once

#include <memory>
#include <string>
#include <vector>

namespace hexfront {

class WorldController;

// What became of one game in which the scripted player from the tests played one nation.
struct PlayerGame {
  std::uint64_t Seed = 0;
  std::string Outcome;  // "won", "lost" or "unended"
  int Rounds = 0;
  std::string World;  // who was left and at war, for the games that did not end
};

// Plays the nation of the colour "r,g,b", or the first nation when the colour is empty. Throws Error when no
// nation has that colour.
PlayerGame PlayAsScriptedPlayer(std::unique_ptr<WorldController> world, const std::string& colour,
                                std::uint64_t seed, int patience);

// Prints each game and the summary: how many were won, lost and left unended, and in which rounds.
void PrintPlayerGames(const std::vector<PlayerGame>& games, int patience);

}  // namespace hexfront
