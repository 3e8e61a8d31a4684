// hexfront-balance plays a batch of games among computer players, prints how they went, and holds them
// against the targets of docs/tuning.md. It fails when one is missed.

#include <algorithm>
#include <array>
#include <numeric>

#include <fmt/format.h>

#include "balance/PlayerTrial.h"
#include "balance/Survey.h"
#include "base/Files.h"
#include "base/OrderedMap.h"
#include "common/Arguments.h"
#include "common/FindScenario.h"
#include "common/Percentile.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr const char* Usage =
    "Usage: hexfront-balance [--size N --nations K | --scenario NAME] [--data FOLDER]\n"
    "                        [--seed FIRST] [--games G] [--rounds R] [--player [--nation R,G,B]]\n"
    "With --player, the tests' scripted player plays the nation of that colour (else the first), and each "
    "game\n"
    "ends when it wins or loses, or after R rounds.";
// The targets are checked against worlds of these defaults, so changing the size, nations or
// rounds also changes what the targets measure.
constexpr int DefaultSize = 40;
constexpr int DefaultNations = 24;
constexpr int DefaultGames = 20;
constexpr int DefaultRounds = 500;

// Unscoped, so that main can return a value as the exit status: 0, 1 or 2.
enum ExitCode { Success, TargetMissed, BadInput };

double Median(const Survey::Samples& samples) {
  return Percentile(samples, 50);
}

double PercentAbove(const Survey::Samples& samples, double limit) {
  // A sample equal to the limit does not count: of 0, 3, 5 and 0, half are above 0.
  const auto above = std::ranges::count_if(samples, [&](double sample) { return sample > limit; });
  return 100.0 * static_cast<double>(above) / static_cast<double>(samples.size());
}

double Mean(const Survey::Samples& samples) {
  // The start value 0.0 keeps the sum in floating point. As with the share above, there must be at
  // least one sample.
  return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

// The median of a few counts moves in steps, so the mean shows the smaller changes.
void PrintGames(const Survey& survey) {
  fmt::print("{:20}{:>10}{:>10}{:>10}{:>10}\n", "Games", "lowest", "median", "mean", "highest");
  for (const auto& [name, samples] : survey.Games) {
    // The two leading spaces and 18 columns for the name match the 20 columns of the heading.
    fmt::print("  {:18}{:10.0f}{:10.0f}{:10.1f}{:10.0f}\n", name, std::ranges::min(samples), Median(samples),
               Mean(samples), std::ranges::max(samples));
  }
}

void PrintNations(const Survey& survey) {
  fmt::print("\n{:20}", "Nations in round");
  for (const auto& [round, figures] : survey.Nations) fmt::print("{:>17}", round);
  // The first sampled round supplies the row names, so at least one round must have been sampled.
  for (const auto& [name, firstSamples] : survey.Nations.begin()->second) {
    fmt::print("\n  {:18}", name);
    for (const auto& [round, figures] : survey.Nations) {
      // Find is followed without a test, which holds because each sampled round has the same
      // names.
      const Survey::Samples& samples = *figures.Find(name);
      // The three numbers are joined first and then padded as one text, so that they line up under
      // the round's heading of the same width.
      fmt::print("{:>17}", fmt::format("{:.0f}/{:.0f}/{:.0f}", Percentile(samples, 10), Median(samples),
                                       Percentile(samples, 90)));
    }
  }
  fmt::print("\n  (10th percentile/median/90th percentile)\n");
}

void PrintCounts(const char* title, const OrderedMap<std::string, int>& counts) {
  std::vector<std::string> entries;
  for (const auto& [name, count] : counts) entries.push_back(fmt::format("{} {}", name, count));
  fmt::print("\n{}: {}\n", title, fmt::join(entries, ", "));
}

bool MeetsTargets(Survey& survey, const GameData& data) {
  bool allMet = true;
  // Most targets are percentages, so the upper bound is 100 unless given. Both bounds are
  // themselves allowed. Every target is printed, even after one has been missed.
  const auto expect = [&](const std::string& what, double value, double least, double most = 100) {
    const bool met = value >= least && value <= most;
    fmt::print("  {:7}{:48}{:4.0f}  ({:.0f} to {:.0f})\n", met ? "met" : "MISSED", what, value, least, most);
    allMet = allMet && met;
  };
  // Unbuilt divisions have no entry in the survey, so they are found by going through the data.
  // Those that computer players never build are left out.
  const auto neverBuilt = std::ranges::count_if(data.Divisions, [&](const DivisionTemplate& division) {
    return !division.AI_Never_Build && !survey.DivisionsBuilt.Contains(division.DivisionName());
  });
  // Technologies are entered even when unfinished, so here a count of 0 is what to look for.
  const auto neverFinished =
      std::ranges::count_if(survey.TechnologiesFinished, [](const auto& entry) { return entry.second == 0; });

  fmt::print("\nTargets\n");
  // A game without any war counts with its full number of rounds and pulls this median up.
  expect("median round of the first war", Median(survey.Games["first war"]), 10, 40);
  // A game without a war has -1 here and falls below the limit. Of 20 games, 11 give 55% and meet
  // the target, while 10 give 50% and miss it.
  expect("% of games with a war declared after round 400", PercentAbove(survey.Games["last war"], 400), 51);
  // The share is of the nations still alive in round 50, over all games together.
  expect("% of nations with a division in round 50", PercentAbove(survey.Nations[50]["divisions"], 0), 90);
  for (const std::string events : {"battles", "captures", "peaces", "alliances", "trades", "sea landings"}) {
    expect("% of games with " + events, PercentAbove(survey.Games[events], 0), 90);
  }
  expect("% of games with missile strikes", PercentAbove(survey.Games["missile strikes"], 0), 25);
  // A third of the nations, for example 8 of 24.
  expect("median % of nations gone", Median(survey.Games["% of nations gone"]), 100.0 / 3);
  // The figure counts rounds after which more than one nation was left. Above 99 means at least
  // 100 such rounds, and every game has to manage it.
  expect("% of games with rivals left in round 100", PercentAbove(survey.Games["rounds with rivals"], 99),
         100);
  expect("technologies that nobody finished", static_cast<double>(neverFinished), 0, 0);
  expect("divisions that nobody built", static_cast<double>(neverBuilt), 0, 0);
  // Round 0 is sampled before anyone has moved, so this judges the generated world and not the
  // play.
  expect("% of nations that start with metal income", PercentAbove(survey.Nations[0]["metal income"], 0), 80);
  return allMet;
}

std::unique_ptr<WorldController> SetupWorld(const GameData& data, const Arguments& arguments,
                                            std::uint64_t seed) {
  // A scenario brings its own map and nations, so the size and number of nations are not read when
  // one is named.
  if (arguments.Has("--scenario")) {
    return WorldController::SetupWorld(data, seed, FindScenario(data, arguments.Text("--scenario")));
  }
  const int size = arguments.CountOr("--size", DefaultSize);
  return WorldController::SetupWorld(data, seed, size, size, arguments.CountOr("--nations", DefaultNations));
}

// The targets are those of the default world and length of game; other batches are only described.
ExitCode Run(const Arguments& arguments) {
  const GameData data = GameData::Load(
      arguments.Has("--data") ? std::filesystem::path(arguments.Text("--data")) : FindDataFolder());
  const std::uint64_t firstSeed = arguments.CountOr("--seed", 1);
  // At least one game is played even if 0 is asked for, because the tables need samples to print.
  const int games = std::max(1, arguments.CountOr("--games", DefaultGames));

  if (arguments.Has("--player")) {
    const int patience = arguments.CountOr("--rounds", DefaultRounds);
    std::vector<PlayerGame> played;
    played.reserve(games);
    for (int game = 0; game < games; ++game) {
      // Each game gets a fresh world and the next seed: starting from 7, three games use 7, 8 and
      // 9. The world is handed over and does not outlast its game.
      played.push_back(PlayAsScriptedPlayer(SetupWorld(data, arguments, firstSeed + game),
                                            arguments.Has("--nation") ? arguments.Text("--nation") : "",
                                            firstSeed + game, patience));
    }
    PrintPlayerGames(played, patience);
    // Games with the scripted player are reported without being held against the targets.
    return Success;
  }

  Survey survey;
  for (int game = 0; game < games; ++game) {
    // The world is a temporary that lives until Play returns, so a batch holds one world at a
    // time.
    survey.Play(*SetupWorld(data, arguments, firstSeed + game), arguments.CountOr("--rounds", DefaultRounds));
  }
  PrintGames(survey);
  PrintNations(survey);
  PrintCounts("Divisions built", survey.DivisionsBuilt);
  PrintCounts("Nations that finished", survey.TechnologiesFinished);

  // The seed, the number of games and the data folder are not in this list, so the targets still
  // apply when those are given.
  const bool isDefault = std::ranges::none_of(std::array{"--size", "--nations", "--scenario", "--rounds"},
                                              [&](const char* option) { return arguments.Has(option); });
  // For other batches the targets are neither worked out nor printed, and the exit status is 0.
  return !isDefault || MeetsTargets(survey, data) ? Success : TargetMissed;
}

}  // namespace
}  // namespace hexfront

int main(int argc, char** argv) {
  using namespace hexfront;
  try {
    // The first list holds options that take a value, the second those that stand alone. The
    // program's own name is skipped.
    return Run(Arguments(
        {argv + 1, argv + argc},
        {"--size", "--nations", "--scenario", "--data", "--seed", "--games", "--rounds", "--nation"},
        {"--player"}));
  } catch (const Error& error) {
    // Any Error ends here with status 2 and the usage text, including a nation colour that no
    // nation has. Other exceptions are not caught.
    fmt::print(stderr, "hexfront-balance: {}\n{}\n", error.what(), Usage);
    return BadInput;
  }
}
