#pragma once

#include "rules/military/Division.h"
#include "world/Nation.h"

namespace hexfront {

// Finished divisions that wait to be placed, each of the next kind in the data.
inline void AddWaitingDivisions(Nation& nation, int count) {
  Production& production = nation.Production;
  for (int i = 0; i < count; ++i) {
    const Buildable& kind = *production.BuildableDivisions[i % production.BuildableDivisions.size()];
    production.PlacableDivisions.push_back(kind.GetDivision()->Clone());
  }
}

}  // namespace hexfront
