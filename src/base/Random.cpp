#include "base/Random.h"

#include <algorithm>
#include <random>

namespace hexfront {

std::uint64_t Random::SeedFromSystem() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

float Random::Value() {
  ++drawsTaken;
  if (!scripted.empty()) {
    const float share = scripted.front();
    scripted.pop_front();
    return share;
  }
  // 24 bits are all that a float holds exactly.
  constexpr float Largest = (1 << 24) - 1;
  return static_cast<float>(NextBits() >> 40) / Largest;
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
  const double share = Value();
  if (max <= min) return min;
  const std::int64_t count = std::int64_t{max} - min;
  const auto offset = static_cast<std::int64_t>(share * static_cast<double>(count));
  return static_cast<int>(min + std::min(offset, count - 1));
}

// The SplitMix64 generator: one word of state, and good with any seed.
std::uint64_t Random::NextBits() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

}  // namespace hexfront
