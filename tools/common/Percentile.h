/*
 * Sorts its own copy of the values and returns one of them, without interpolating; an empty list
 * gives 0.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace hexfront {

// By nearest rank.
inline double Percentile(std::vector<double> values, double percent) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // Ranks start at 1, so percent must be above 0 and at most 100: 95 percent of 10 values gives
  // ceil(9.5) = 10, which is index 9.
  return values[static_cast<std::size_t>(std::ceil(percent * static_cast<double>(values.size()) / 100)) - 1];
}

}  // namespace hexfront
