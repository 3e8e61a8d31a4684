/*
 * Plays whole games among computer players and checks the world after every round. TryGame sets up
 * a map or scenario by the seed, and now and then sends the world through a savegame. SaveAndLoad
 * compares that savegame with a second one made from the loaded world, element by element, so
 * whatever loading loses or alters comes to light. The loaded world then takes the place of the
 * old one.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "base/Error.h"
#include "base/Lists.h"
#include "base/Numbers.h"
#include "soak/Trial.h"
#include "world/GameData.h"
#include "world/Invariants.h"
#include "world/WorldController.h"
#include "world/generation/ScenarioEntry.h"
#include "world/savegame/WorldLoader.h"
#include "world/savegame/WorldSaver.h"

namespace hexfront {
namespace {

struct MapSize {
  int Side;
  int Nations;
};

// The sizes run from roomy to crowded: 60 nations on 16 x 16 cells have about four cells each.
constexpr std::array<MapSize, 8> MapSizes{
    {{16, 3}, {16, 60}, {18, 2}, {20, 12}, {24, 6}, {30, 40}, {40, 24}, {60, 60}}};
constexpr float SavesPerRound = 0.04f;

// Consecutive seeds go through all sizes and scenarios in turn.
std::unique_ptr<WorldController> SetupWorld(const GameData& data, int seed) {
  const std::vector<ScenarioEntry> scenarios = ReadScenarios(data.Folder);
  // The sizes come first, then the scenarios. With three scenarios there are 11 choices, so seed 9
  // takes the second scenario and seed 11 starts again with the first size.
  const int choice = seed % (Count(MapSizes) + Count(scenarios));
  if (choice < Count(MapSizes)) {
    const auto [side, nations] = MapSizes[choice];
    fmt::print("seed {}: {} nations on {} x {} cells\n", seed, nations, side, side);
    return WorldController::SetupWorld(data, seed, side, side, nations);
  }
  const ScenarioEntry& scenario = scenarios[choice - Count(MapSizes)];
  fmt::print("seed {}: {}\n", seed, scenario.Caption);
  return WorldController::SetupWorld(data, seed, scenario);
}

// Loading scales the organisation of troops at sea down and up again, which can cost it its last digit.
bool IsSameValue(const std::string& saved, const std::string& again) {
  if (saved == again) return true;
  const auto first = ParseFloat(saved);
  const auto second = ParseFloat(again);
  // The tolerance is relative: a saved 50 may differ by 0.00005, a saved 0 not at all. Text that
  // is no number must match exactly.
  return first && second && std::abs(*first - *second) <= 1e-6f * std::abs(*first);
}

// Compares two elements and everything below them, and fails at the first difference, naming it on
// the element of the first savegame.
void RequireSame(const XmlElement& saved, const XmlElement& again, bool ofDeletedNation = false) {
  // Nothing reads the aims of a deleted nation.
  if (ofDeletedNation && saved.Name().ends_with("Aims")) return;
  if (saved.Name() != again.Name() || saved.AttributeNames() != again.AttributeNames()) {
    saved.Fail("it changes its form when it is loaded");
  }
  for (const std::string_view name : saved.AttributeNames()) {
    // Loading lets the troops settle anew who controls a province, after the diplomacy that followed them.
    if (name == "controlledBy") continue;
    const std::string attribute(name);
    if (!IsSameValue(saved.Text(attribute.c_str()), again.Text(attribute.c_str()))) {
      saved.Fail(fmt::format("\"{}\" changes when it is loaded", name));
    }
  }

  const std::vector<XmlElement> children = saved.Children();
  const std::vector<XmlElement> childrenAgain = again.Children();
  // The counts must agree before children are paired by index. Pairing goes by position, so a
  // changed order counts as a difference too.
  if (children.size() != childrenAgain.size()) saved.Fail("it gains or loses children when it is loaded");
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Once set at \"deletedNations\", the flag is handed down to all levels below.
    RequireSame(children[i], childrenAgain[i], ofDeletedNation || saved.Name() == "deletedNations");
  }
}

std::unique_ptr<WorldController> SaveAndLoad(const WorldController& world, int seed) {
  const XmlDocument saved(fmt::format("savegame of round {}", world.Round), SavegameText(world));
  // Adding the round gives each load another seed that can still be repeated: seed 5 at round 40
  // loads with 45.
  std::unique_ptr<WorldController> loaded = LoadWorld(world.Data(), seed + world.Round, saved);
  CheckInvariants(*loaded);
  // The second savegame is made before another round is played, so any difference comes from
  // saving and loading alone.
  RequireSame(saved.Root(), XmlDocument("second savegame", SavegameText(*loaded)).Root());
  return loaded;
}

}  // namespace

void TryGame(const GameData& data, int seed, int rounds) {
  Random random(seed);
  std::unique_ptr<WorldController> world = SetupWorld(data, seed);
  CheckInvariants(*world);
  while (world->Round < rounds) {
    world->DoNextRound();
    CheckFinishedRound(*world);
    // A save comes about once in 25 rounds, and always after the last. Going on with the loaded
    // world lets faults that the comparison misses show up in later rounds.
    if (random.Chance(SavesPerRound) || world->Round == rounds) world = SaveAndLoad(*world, seed);
  }
}

}  // namespace hexfront
