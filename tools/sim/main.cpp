// hexfront-sim plays a game among computer players, without a screen, and prints one line of JSON on how it
// went and how fast it ran.

#include <fmt/format.h>
#include <sys/resource.h>

#include "base/Files.h"
#include "common/Arguments.h"
#include "common/FindScenario.h"
#include "common/History.h"
#include "common/Percentile.h"
#include "common/Stopwatch.h"
#include "rules/military/Pathfinder.h"
#include "world/GameData.h"
#include "world/Invariants.h"
#include "world/Player.h"
#include "world/WorldController.h"
#include "world/savegame/WorldSaver.h"

namespace hexfront {
namespace {

constexpr const char* Usage =
    "Usage: hexfront-sim (--size N --nations K | --scenario NAME | --load FILE)\n"
    "                    [--seed S] [--rounds R] [--save FILE] [--check] [--threads T]";
constexpr int DefaultSeed = 1;
constexpr int DefaultRounds = 100;
constexpr int LargestSize = 1000;
constexpr int MostNations = 10'000;
constexpr int MostThreads = 64;

// These values become the exit status of the program: 0, 1 and 2 in this order.
enum ExitCode { Success, InvariantBroken, BadInput };

template <typename Work>
double Milliseconds(Work work) {
  return 1000 * SecondsFor(work);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process so far, so loading the
  // game data and setting up the world count too.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

std::string JsonNumber(std::optional<int> number) {
  // An empty number becomes a bare JSON null, as for the first war of a game that had none.
  return number ? std::to_string(*number) : "null";
}

std::unique_ptr<WorldController> SetupWorld(const GameData& data, const Arguments& arguments) {
  const bool generates = arguments.Has("--size") || arguments.Has("--nations");
  // The truth values add up as numbers. --size with --nations counts as one way, --size with
  // --load makes two, and none of them makes zero; only a sum of one is accepted.
  if (generates + arguments.Has("--scenario") + arguments.Has("--load") != 1) {
    throw Error("Choose one way to make the world.\n{}", Usage);
  }

  const int seed = arguments.CountOr("--seed", DefaultSeed);
  if (arguments.Has("--load")) return WorldController::SetupWorld(data, seed, arguments.Text("--load"));
  if (!generates) {
    return WorldController::SetupWorld(data, seed, FindScenario(data, arguments.Text("--scenario")));
  }
  // The one size serves as both width and height.
  const int size = arguments.Int("--size", 1, LargestSize);
  return WorldController::SetupWorld(data, seed, size, size, arguments.Int("--nations", 1, MostNations));
}

// Turns a failed check into false, and lets every exception other than Error through. The message
// goes to stderr, so that stdout holds nothing but the JSON.
bool PassesChecks(const WorldController& world, void (*check)(const WorldController&)) {
  try {
    check(world);
    return true;
  } catch (const Error& error) {
    fmt::print(stderr, "hexfront-sim: invariant broken at round {}: {}\n", world.Round, error.what());
    return false;
  }
}

void PrintHistory(const History& history) {
  fmt::print(R"("first_war_round": {}, "last_war_round": {}, "wars": {}, "battles": {}, "captures": {}, )",
             JsonNumber(history.FirstWarRound), JsonNumber(history.LastWarRound), history.Wars,
             history.Battles, history.Captures);
  // No comma follows the last value, because Run closes the object directly after this.
  fmt::print(R"("peaces": {}, "alliances": {}, "trades": {}, "sea_landings": {}, "missile_strikes": {})",
             history.Peaces, history.Alliances, history.Trades, history.SeaLandings, history.MissileStrikes);
}

ExitCode Run(const Arguments& arguments) {
  const int rounds = arguments.CountOr("--rounds", DefaultRounds);
  const bool checks = arguments.Has("--check");
  const GameData data = GameData::Load(FindDataFolder());

  std::unique_ptr<WorldController> world;
  // The world is declared outside the timed lambda so that it outlives it. Loading the game data
  // came earlier and is not part of the setup time.
  const double setupTime = Milliseconds([&] { world = SetupWorld(data, arguments); });
  if (checks && !PassesChecks(*world, CheckInvariants)) return InvariantBroken;
  // Taken before the first round, because the list of nations is read again for the output once
  // the rounds are over.
  const int nationsAtStart = Count(world->Nations());

  // The game is the same with any number of threads, only its speed is not.
  world->Pathfinder().UseThreads(arguments.Has("--threads") ? arguments.Int("--threads", 1, MostThreads)
                                                            : Pathfinder::DefaultThreadCount());
  // The nation of a loaded game's player is left to the computer like all others.
  world->Player().SetControlling(nullptr);
  History history(*world);
  std::vector<double> roundTimes;
  // The list of times is also the round counter. The outcome of a round is not looked at, so a
  // game that is decided early still runs for all the rounds asked for.
  while (Count(roundTimes) < rounds) {
    // Only the round itself is timed. Counting landings and checking invariants stay outside, so
    // --check does not lengthen the reported round times.
    roundTimes.push_back(Milliseconds([&] { world->DoNextRound(); }));
    history.CountLandings();
    if (checks && !PassesChecks(*world, CheckFinishedRound)) return InvariantBroken;
  }

  const double saveTime =
      arguments.Has("--save") ? Milliseconds([&] { SaveToXML(*world, arguments.Text("--save")); }) : 0;

  // A doubled brace prints as a single one in fmt. This opens the JSON object, and the last print
  // of Run closes it, so the pieces between must keep their commas in step.
  fmt::print(R"({{"rounds": {}, "nations_start": {}, "nations_end": {}, "setup_ms": {:.1f}, )", rounds,
             nationsAtStart, world->Nations().size(), setupTime);
  fmt::print(R"("round_ms_p50": {:.3f}, "round_ms_p99": {:.3f}, "round_ms_max": {:.3f}, )",
             Percentile(roundTimes, 50), Percentile(roundTimes, 99), Percentile(roundTimes, 100));
  // The peak is read after the save, so it covers the memory that saving took.
  fmt::print(R"("save_ms": {:.1f}, "peak_rss_mb": {:.1f}, )", saveTime, PeakMegabytes());
  PrintHistory(history);
  fmt::print("}}\n");
  return Success;
}

}  // namespace
}  // namespace hexfront

int main(int argc, char** argv) {
  using namespace hexfront;
  try {
    // The program's own name is skipped. Options in the first list take a value, those in the
    // second stand alone. Parsing happens inside the try, so a wrong command line also ends as
    // BadInput.
    return Run(Arguments(
        {argv + 1, argv + argc},
        {"--size", "--nations", "--scenario", "--load", "--seed", "--rounds", "--save", "--threads"},
        {"--check"}));
  } catch (const Error& error) {
    fmt::print(stderr, "hexfront-sim: {}\n", error.what());
    return BadInput;
  }
}
