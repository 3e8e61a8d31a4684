#pragma once

// The frame of the programs that try to break the game, with one trial for each of a run of seeds. The last
// line printed before a failure names the seed that repeats it.

#include <cstdio>
#include <functional>

#include <unistd.h>

#include "common/Arguments.h"

namespace hexfront {

enum ExitCode { Success, TrialFailed, BadInput };

// Takes --seed and --count from the arguments. A trial fails by throwing Error.
inline ExitCode RunTrials(const Arguments& arguments, const std::function<void(int seed)>& trial) {
  // A trial that takes this long hangs, and the alarm ends the program.
  constexpr unsigned LongestTrialSeconds = 900;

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

inline ExitCode RunTrialProgram(int argc, char** argv, ExitCode (*run)(std::span<char*> words)) {
  // A crash must not swallow the line that names its seed.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    return run({argv + 1, argv + argc});
  } catch (const Error& error) {
    fmt::print(stderr, "{}: {}\n", argv[0], error.what());
    return BadInput;
  }
}

}  // namespace hexfront
