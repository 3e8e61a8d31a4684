#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>

namespace hexfront {

// A uniform random source that gives the same draws for the same seed on every machine. Every call takes
// exactly one draw, even from an empty range.
class Random {
public:
  explicit Random(std::uint64_t seed) : state(seed) {}
  static std::uint64_t SeedFromSystem();

  // From 0 to 1, both included.
  float Value();
  // Both ends are included.
  float Range(float min, float max);
  // The upper end is excluded; an empty range gives `min`.
  int Range(int min, int max);

  bool Chance(float probability) { return Value() < probability; }

  // One entry of a list that is not empty.
  template <typename List>
  decltype(auto) Pick(const List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  // Fixes the next draws, each given as its share of the range that will be asked for: 0 is the lowest result
  // and 1 the highest.
  void Script(std::initializer_list<float> shares) { scripted.insert(scripted.end(), shares); }
  std::uint64_t DrawsTaken() const { return drawsTaken; }

private:
  std::uint64_t NextBits();

  std::uint64_t state;
  std::uint64_t drawsTaken = 0;
  std::deque<float> scripted;
};

}  // namespace hexfront
