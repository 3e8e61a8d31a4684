/*
 * Seeds the generator and maps its draws, or scripted shares, onto ranges. Both ranges build on
 * Value, so a script steers them too.
 */
#include "base/Random.h"

#include <algorithm>
#include <random>

namespace hexfront {

std::uint64_t Random::SeedFromSystem() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

float Random::TakeScripted() {
  const float share = scripted.front();
  scripted.pop_front();
  return share;
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
  // Drawn before the test for an empty range, which must use up a draw too.
  const double share = Value();
  if (max <= min) return min;
  // In 64 bits, because the distance between two ints can overflow an int.
  const std::int64_t count = std::int64_t{max} - min;
  const auto offset = static_cast<std::int64_t>(share * static_cast<double>(count));
  // A share of exactly 1 would give the excluded end: for 0 to 6 the offset 6 becomes 5.
  return static_cast<int>(min + std::min(offset, count - 1));
}

}  // namespace hexfront
