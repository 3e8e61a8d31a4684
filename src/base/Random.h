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
  float Value() {
    ++drawsTaken;
    // 24 bits are all that a float holds exactly.
    constexpr float Largest = (1 << 24) - 1;
    return scripted.empty() ? static_cast<float>(Stirred(NextState()) >> 40) / Largest : TakeScripted();
  }
  // Takes a draw without working out its value, for a caller that would not look at it: the next draws are
  // the same as after Value.
  void Skip() {
    ++drawsTaken;
    if (scripted.empty()) {
      NextState();
    } else {
      TakeScripted();
    }
  }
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
  float TakeScripted();
  // The SplitMix64 generator: one word of state, and good with any seed. Its state only counts, and each draw
  // stirs the count.
  std::uint64_t NextState() { return state += 0x9e3779b97f4a7c15; }
  // All but the generator's last step, which folds the upper 33 bits onto the lower ones: it leaves the top
  // 24 bits, the only ones that a float takes, as they are.
  static std::uint64_t Stirred(std::uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    return (bits ^ bits >> 27) * 0x94d049bb133111eb;
  }

  std::uint64_t state;
  std::uint64_t drawsTaken = 0;
  std::deque<float> scripted;
};

}  // namespace hexfront
