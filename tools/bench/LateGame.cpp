/*
 * Builds the largest world, plays it once and keeps the outcome as savegame text, from which each
 * load makes a separate world. The game data and the text are function-local statics, so the first
 * call that asks for them bears the whole cost and later calls share the result.
 */
#include "bench/LateGame.h"

#include <algorithm>

#include "base/Files.h"
#include "world/GameData.h"
#include "world/Player.h"
#include "world/WorldController.h"
#include "world/savegame/WorldLoader.h"
#include "world/savegame/WorldSaver.h"

namespace hexfront {
namespace {

constexpr int Seed = 1;
constexpr int Side = 100;
constexpr int Nations = 400;
constexpr int Rounds = 200;

std::string PlayUntilLate() {
  const auto world = MakeLargestWorld();
  for (int round = 0; round < Rounds; ++round) world->DoNextRound();
  const auto landOf = [&](const Nation* nation) { return world->CountOwnedProvinces(*nation); };
  // Chosen after the rounds, since the nation with the most provinces is known only then.
  world->Player().SetControlling(std::ranges::max(world->Nations(), {}, landOf));
  return SavegameText(*world);
}

}  // namespace

const GameData& BenchmarkData() {
  static const GameData data = GameData::Load(FindDataFolder());
  return data;
}

std::unique_ptr<WorldController> MakeLargestWorld() {
  return WorldController::SetupWorld(BenchmarkData(), Seed, Side, Side, Nations);
}

const std::string& LateSavegame() {
  static const std::string savegame = PlayUntilLate();
  return savegame;
}

// The text comes from a game on BenchmarkData(), whatever data is passed; the given data serves
// only the loaded world.
std::unique_ptr<WorldController> LoadLateGame(const GameData& data) {
  return LoadWorld(data, Seed, XmlDocument("savegame.xml", LateSavegame()));
}

}  // namespace hexfront
