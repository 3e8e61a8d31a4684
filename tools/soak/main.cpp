// hexfront-soak tries to break the simulation and its savegames, with one trial for each of a run of seeds.
// The last line printed before a failure names the seed that repeats it.

#include <cstdio>
#include <functional>

#include <unistd.h>

#include "base/Files.h"
#include "common/Arguments.h"
#include "soak/Trial.h"
#include "world/GameData.h"

namespace hexfront {
namespace {

constexpr const char* Usage =
    "Usage: hexfront-soak (games | damaged | writes) [--seed S] [--count N] [--rounds R]";
constexpr int DefaultRounds = 300;
// A trial that takes this long hangs, and the alarm ends the program.
constexpr unsigned LongestTrialSeconds = 900;

enum ExitCode { Success, TrialFailed, BadInput };

ExitCode RunTrials(const Arguments& arguments, const std::function<void(int seed)>& trial) {
  const int firstSeed = arguments.CountOr("--seed", 0);
  const int count = arguments.CountOr("--count", 1);
  int failures = 0;
  for (int seed = firstSeed; seed - firstSeed < count; ++seed) {
    alarm(LongestTrialSeconds);
    try {
      trial(seed);
    } catch (const Error& error) {
      fmt::print("FAILED with seed {}: {}\n", seed, error.what());
      ++failures;
    }
  }
  fmt::print("{} of {} trials passed\n", count - failures, count);
  return failures == 0 ? Success : TrialFailed;
}

ExitCode RunDamagedSavegames(const GameData& data, const Arguments& arguments) {
  const std::vector<std::string> sound = MakeSoundSavegames(data);
  int refused = 0;
  const ExitCode result =
      RunTrials(arguments, [&](int seed) { refused += TryDamagedSavegame(data, seed, sound); });
  fmt::print("{} savegames were refused\n", refused);
  return result;
}

ExitCode Run(std::span<char*> words) {
  if (words.empty()) throw Error("{}", Usage);
  const std::string_view mode = words.front();
  const Arguments arguments(words.subspan(1), {"--seed", "--count", "--rounds"});
  const int rounds = arguments.CountOr("--rounds", DefaultRounds);
  const GameData data = GameData::Load(FindDataFolder());

  if (mode == "games") return RunTrials(arguments, [&](int seed) { TryGame(data, seed, rounds); });
  if (mode == "damaged") return RunDamagedSavegames(data, arguments);
  if (mode == "writes") return RunTrials(arguments, [&](int seed) { TryFailingSave(data, seed); });
  throw Error("{}", Usage);
}

}  // namespace
}  // namespace hexfront

int main(int argc, char** argv) {
  // A crash must not swallow the line that names its seed.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    return hexfront::Run({argv + 1, argv + argc});
  } catch (const hexfront::Error& error) {
    fmt::print(stderr, "hexfront-soak: {}\n", error.what());
    return hexfront::BadInput;
  }
}
