#pragma once

// The game that the benchmarks measure: the largest world, after 200 rounds among computer players, with the
// largest nation as the player's.

#include <memory>
#include <string>

namespace hexfront {

class WorldController;
struct GameData;

const GameData& BenchmarkData();

// Before its first round, with nobody playing.
std::unique_ptr<WorldController> MakeLargestWorld();

// The rounds are played once, when this is first asked for.
const std::string& LateSavegame();
std::unique_ptr<WorldController> LoadLateGame(const GameData& data = BenchmarkData());

}  // namespace hexfront
