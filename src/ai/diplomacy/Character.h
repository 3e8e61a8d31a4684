#pragma once

#include "world/Nation.h"

namespace hexfront {

// The global aims that shape a nation's diplomacy, looked up once.
struct Character {
  explicit Character(const Nation& nation)
      : IsNeutralState(nation.HasGlobalAim<AimNeutralState>()),
        IsWorldPolice(nation.HasGlobalAim<AimWorldPolice>()),
        IsWorldDominator(nation.HasGlobalAim<AimWorldDomination>()),
        IsAlliedState(nation.HasGlobalAim<AimAlliedState>()) {}

  bool IsNeutralState;
  bool IsWorldPolice;
  bool IsWorldDominator;
  bool IsAlliedState;
};

// A chance that even the highest draw stays below.
inline constexpr float Certain = 1.1f;
// The relations from which an alliance can be thought of, and from which it suggests itself.
inline constexpr float FriendlyRelation = 25;
inline constexpr float CloseRelation = 90;

}  // namespace hexfront
