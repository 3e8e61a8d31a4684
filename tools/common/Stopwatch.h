#pragma once

#include <chrono>

namespace hexfront {

// How long the work takes by the steady clock, in seconds.
template <typename Work>
double SecondsFor(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace hexfront
