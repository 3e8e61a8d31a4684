#pragma once

// The kinds of trial that hexfront-soak runs. Each is decided wholly by its seed, says on the standard output
// what it is about to do, and throws Error when the game fails it.

#include <string>
#include <vector>

namespace hexfront {

struct GameData;

// A game among computer players on a random map or a scenario, checked after every round, and now and then
// saved and resumed from its savegame.
void TryGame(const GameData& data, int seed, int rounds);

// Savegames from the middle of small games, which between them hold every kind of element.
std::vector<std::string> MakeSoundSavegames(const GameData& data);

// One of them, damaged, must be refused or else play on. Tells whether it was refused.
bool TryDamagedSavegame(const GameData& data, int seed, const std::vector<std::string>& soundSavegames);

// A save that is killed part-way, meets a full disk or may not write must leave the earlier savegame whole.
void TryFailingSave(const GameData& data, int seed);

}  // namespace hexfront
