// hexfront-soak tries to break the simulation and its savegames.

#include "base/Files.h"
#include "common/Trials.h"
#include "soak/Trial.h"
#include "world/GameData.h"

namespace hexfront {
namespace {

constexpr const char* Usage =
    "Usage: hexfront-soak (games | damaged | writes) [--seed S] [--count N] [--rounds R]";
constexpr int DefaultRounds = 300;

// A refusal is a valid outcome here, so it is only counted. A savegame that is neither refused nor
// able to play on makes the trial throw instead.
ExitCode RunDamagedSavegames(const GameData& data, const Arguments& arguments) {
  // Built once before the first trial, since every trial picks from the same set.
  const std::vector<std::string> sound = MakeSoundSavegames(data);
  int refused = 0;
  // Held back so that the tally, complete only after the last trial, is printed before returning.
  const ExitCode result =
      RunTrials(arguments, [&](int seed) { refused += TryDamagedSavegame(data, seed, sound); });
  fmt::print("{} savegames were refused\n", refused);
  return result;
}

ExitCode Run(std::span<char*> words) {
  // Must come before front(), which is undefined on an empty span.
  if (words.empty()) throw Error("{}", Usage);
  const std::string_view mode = words.front();
  // The mode word is cut off first, leaving only options. All modes accept --rounds, but only
  // games uses it.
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
  return hexfront::RunTrialProgram(argc, argv, hexfront::Run);
}
