#pragma once

#include <vector>

namespace hexfront {

class Nation;

// The aggressiveness of every nation while the computer players take their turns, in the order of the world's
// nations. Only an answered offer and a nation's own round change a nation's aggressiveness, and neither
// happens in those turns, so a computer player that looks at every nation of the world reads one short list
// instead of every nation.
class ThreatList {
public:
  void Take(const std::vector<Nation*>& nations);
  // Checks, in a build with checks, that the list still holds.
  void Drop(const std::vector<Nation*>& nations);
  // The aggressiveness of each of `nations` while the list is taken for that very list, else empty. Nations
  // are neither made nor deleted in between.
  const std::vector<float>& Of(const std::vector<Nation*>& nations) const {
    return &nations == takenFrom && nations.size() == levels.size() ? levels : none;
  }

private:
  static const std::vector<float> none;
  const std::vector<Nation*>* takenFrom = nullptr;
  std::vector<Nation*> takenFor;
  std::vector<float> levels;
};

}  // namespace hexfront
