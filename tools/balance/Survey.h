#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"

namespace hexfront {

class Nation;
class WorldController;

// Plays games among computer players, and keeps the figures that show whether they are alive and well paced.
class Survey {
public:
  using Samples = std::vector<double>;
  // Samples by the name of what was measured.
  using Figures = OrderedMap<std::string, Samples>;

  void Play(WorldController& world, int rounds);

  // One sample from each game. What never happened is given the number of rounds, or -1 for the last war.
  Figures Games;
  // For some rounds, one sample from each nation that lived then.
  OrderedMap<int, Figures> Nations;
  // How many of each division were placed, and how many nations finished each technology.
  OrderedMap<std::string, int> DivisionsBuilt;
  OrderedMap<std::string, int> TechnologiesFinished;

private:
  void SampleNation(Nation& nation);
  void CountNewDivisions(const WorldController& world);
  void CountTechnologies(const std::vector<Nation*>& nations);
};

}  // namespace hexfront
