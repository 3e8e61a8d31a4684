#pragma once

// The traits of a nation's character. They are given once, never change, and steer its computer player.

namespace hexfront {

enum class GlobalAim {
  WorldDomination,
  WorldPolice,
  NeutralState,
  AlliedState,
  EconomyPower,
  MilitaryPower,
  HighTechState,
  LowTechState
};

// A trait as a type, so that global and local aims are asked for in the same way.
template <GlobalAim Aim>
struct GlobalAimKind {
  static constexpr GlobalAim Tag = Aim;
};

// Conquers the weakest neighbour and courts the strongest.
using AimWorldDomination = GlobalAimKind<GlobalAim::WorldDomination>;
// Turns against aggressive nations.
using AimWorldPolice = GlobalAimKind<GlobalAim::WorldPolice>;
// Seeks no conquest.
using AimNeutralState = GlobalAimKind<GlobalAim::NeutralState>;
// Seeks friends and alliances.
using AimAlliedState = GlobalAimKind<GlobalAim::AlliedState>;
using AimEconomyPower = GlobalAimKind<GlobalAim::EconomyPower>;
using AimMilitaryPower = GlobalAimKind<GlobalAim::MilitaryPower>;
using AimHighTechState = GlobalAimKind<GlobalAim::HighTechState>;
using AimLowTechState = GlobalAimKind<GlobalAim::LowTechState>;

}  // namespace hexfront
