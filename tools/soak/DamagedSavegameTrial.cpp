/*
 * Tests that a damaged savegame is either refused on loading or gives a world that can be played
 * on. MakeSoundSavegames plays a few generated games to an eventful point, puts a player with many
 * orders in charge and keeps the savegame texts. TryDamagedSavegame harms a copy of one of them,
 * loads it, and checks the world at once and after some more rounds.
 */
#include <algorithm>

#include "ai/orders/StrategicManager.h"
#include "base/Error.h"
#include "rules/military/MilitaryController.h"
#include "soak/SavegameDamage.h"
#include "soak/Trial.h"
#include "world/GameData.h"
#include "world/Invariants.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"
#include "world/savegame/WorldLoader.h"
#include "world/savegame/WorldSaver.h"

namespace hexfront {
namespace {

constexpr int SoundSavegameCount = 4;
constexpr int MapSide = 16;
constexpr int NationCount = 8;
constexpr int EarliestRound = 30;
constexpr int LatestRound = 200;
constexpr int RoundsAfterLoading = 5;

// Gives the player the largest army, with every standing order.
void TakeOverNation(WorldController& world) {
  Nation* played = std::ranges::max(world.Nations(), {},
                                    [&](const Nation* nation) { return world.CountDivisionsOf(*nation); });
  // With two or more nations this is sure to be another one than the played nation: the last if
  // the first is played, otherwise the first.
  Nation* other = played == world.Nations().front() ? world.Nations().back() : world.Nations().front();
  Player& player = world.Player();
  player.SetControlling(played);
  player.AddContractToAutoAccept(*other, world.Data().Template(ContractKind::Alliance).ContractName);
  for (const OrderKind kind : OrderKinds) player.StrategicManager().AddOrder(kind, other);
  player.StrategicManager().DoNextRound();
}

}  // namespace

std::vector<std::string> MakeSoundSavegames(const GameData& data) {
  std::vector<std::string> savegames;
  for (int seed = 0; seed < SoundSavegameCount; ++seed) {
    const auto world = WorldController::SetupWorld(data, seed, MapSide, MapSide, NationCount);
    const auto isEventful = [&] {
      // Seeds 0 to 3 wait for round 30, 60, 90 and 120, and then for a battle under way. Without a
      // battle the game stops at round 200.
      return world->Round >= EarliestRound * (seed + 1) && !world->Military().Battles().empty();
    };
    while (world->Round < LatestRound && !isEventful()) world->DoNextRound();
    TakeOverNation(*world);
    savegames.push_back(SavegameText(*world));
  }
  return savegames;
}

bool TryDamagedSavegame(const GameData& data, int seed, const std::vector<std::string>& soundSavegames) {
  Random random(seed);
  // This must be a copy, as the damage is done in place and later seeds need the shared list
  // unharmed.
  std::string savegame = random.Pick(soundSavegames);
  fmt::print("seed {}: {}\n", seed, DamageSavegame(savegame, random));

  std::unique_ptr<WorldController> world;
  try {
    // Only loading stands inside the try. An Error from a later check is no refusal and goes on to
    // the caller.
    world = LoadWorld(data, seed, XmlDocument("savegame.xml", std::move(savegame)));
  } catch (const Error& reason) {
    fmt::print("  refused: {}\n", reason.what());
    return true;
  }

  CheckInvariants(*world);
  for (int round = 0; round < RoundsAfterLoading; ++round) {
    // A damaged world may be decided at once. The trial then ends without the check of a finished
    // round.
    if (world->DoNextRound() != RoundOutcome::GameGoesOn) break;
    CheckFinishedRound(*world);
  }
  // False means that the damage was loaded and the world held up, true that it was refused.
  return false;
}

}  // namespace hexfront
