// hexfront-monkey works the whole game with random input, on a headless screen and with a savegame folder of
// its own. Each trial is one sitting, from the main menu on. --trace prints every input before it is made.

#include "common/Trials.h"
#include "monkey/Coverage.h"
#include "monkey/Monkey.h"
#include "monkey/Openings.h"
#include "monkey/Referee.h"
#include "screens/TestGame.h"

namespace hexfront {
namespace {

constexpr int DefaultInputs = 1000;
constexpr int InputsBetweenInspections = 100;
// A run of this many inputs must have come across every kind of popup.
constexpr int InputsOfALongRun = 20'000;

void TrySitting(int seed, int inputs, bool trace, Coverage& coverage) {
  TestGame game(seed);
  PrepareOpening(game, seed);
  Monkey monkey(game, seed, trace);
  Referee referee(game, coverage);
  for (int input = 1; input <= inputs; ++input) {
    monkey.Act();
    ++coverage.Inputs;
    referee.Watch();
    if (input % InputsBetweenInspections == 0) {
      monkey.LetGo();
      referee.Inspect();
    }
  }
  game.App.Present();
}

ExitCode Run(std::span<char*> words) {
  const Arguments arguments(words, {"--seed", "--count", "--inputs"}, {"--trace"});
  const int inputs = arguments.CountOr("--inputs", DefaultInputs);
  Coverage coverage;
  const ExitCode result =
      RunTrials(arguments, [&](int seed) { TrySitting(seed, inputs, arguments.Has("--trace"), coverage); });

  coverage.Print();
  if (coverage.Inputs >= InputsOfALongRun && !coverage.HasSeenEveryPopup()) {
    fmt::print("FAILED: a kind of popup was never reached\n");
    return TrialFailed;
  }
  return result;
}

}  // namespace
}  // namespace hexfront

int main(int argc, char** argv) {
  return hexfront::RunTrialProgram(argc, argv, hexfront::Run);
}
