#pragma once

// Divisions with round numbers, for tests that must not depend on the game's tuning.

#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/TestWorld.h"

namespace hexfront {

// "Rifles", the hard and thirsty "Tanks", and "Border Guards". All have 40 organisation and need no supplies,
// so their nation is fully supplied from the end of the first round on. Research changes none of them.
inline GameData ArmyData() {
  constexpr DivisionValues Values{.SoftAttack = 10,
                                  .HardAttack = 20,
                                  .Organisation = 40,
                                  .MaxOrganisation = 40,
                                  .Defense = 3,
                                  .StaticDefense = 4};
  GameData data = QuietData();
  data.Divisions.clear();
  for (const std::string name : {"Rifles", "Tanks", "Border Guards"}) {
    data.Divisions.push_back(
        {.Buildable = {.BuildName = name, .Sprite = "art/divisions/infantry", .CostsManpower = 7},
         .UsesOil = name == "Tanks",
         .HardTarget = name == "Tanks",
         .Start = Values,
         .End = Values});
  }
  data.DivBorderGuard = "Border Guards";
  return data;
}

// Holds until the nation's next round.
inline void SetSupplyRatios(Nation& nation, float supplies, float oil) {
  const XmlDocument industry("industry",
                             fmt::format(R"(<industry sliderCivEco="0" sliderSupplies="0" sliderProduction="1"
        realSuppliesRatio="{}" realSuppliesOilRatio="{}" realCivEcoPaidResRatio="1"/>)",
                                         supplies, oil));
  nation.Industry.ParseFromXML(industry.Root());
}

inline Corps& WithOrg(Corps& corps, float eachDivision) {
  for (const auto& division : corps.Divisions) division->Organisation = eachDivision;
  return corps;
}

inline Battle& StartBattle(Corps& attacker, Corps& defender) {
  Battle& battle = attacker.OwnedBy().World().Military().CreateBattle();
  battle.LetJoinAsAttacker(attacker);
  battle.LetJoinAsDefender(defender);
  return battle;
}

// For each corps of the nation, the index of the province where it stays or to which it is going.
inline std::vector<int> DestinationsOf(const Nation& nation) {
  std::vector<int> destinations;
  for (const Corps* corps : nation.World().GetCorpsOf_Internal(nation)) {
    destinations.push_back((corps->HasMoveOrder() ? *corps->GetMoveTarget() : corps->GetPlace()).Index());
  }
  return destinations;
}

}  // namespace hexfront
