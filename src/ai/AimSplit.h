#pragma once

#include "world/Nation.h"

namespace hexfront {

// A figure that depends on whether a nation puts its army or its economy first.
struct AimSplit {
  float For(const Nation& nation) const {
    const bool military = nation.HasGlobalAim<AimMilitaryPower>();
    if (military == nation.HasGlobalAim<AimEconomyPower>()) return Balanced;
    return military ? MilitaryPower : EconomyPower;
  }

  float MilitaryPower;
  float EconomyPower;
  // With both aims or neither.
  float Balanced;
};

}  // namespace hexfront
