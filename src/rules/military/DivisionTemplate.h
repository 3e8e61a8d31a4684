#pragma once

#include <filesystem>
#include <string>

#include "rules/economy/BuildableTemplate.h"

namespace hexfront {

struct GameData;

// A division's values at one end of its development. A terrain bonus of 1 is neutral.
struct DivisionValues {
  float SoftAttack = 0;
  float HardAttack = 0;
  float Organisation = 0;
  float MaxOrganisation = 0;
  float Defense = 0;
  float StaticDefense = 0;
  float SupplyUsage = 0;
  float BonusDefForest = 1;
  float BonusDefPlane = 1;
  float BonusDefMountains = 1;
  float BonusDefDesert = 1;
};

// One kind of division: what it costs, when it becomes available and how research changes it.
struct DivisionTemplate {
  // Also the name under which it is built.
  const std::string& DivisionName() const { return Buildable.BuildName; }

  // A value on the straight line from Start, at level 1, to End, at the highest level.
  float ValueAt(float DivisionValues::*value, int level, int maxLevel) const;

  BuildableTemplate Buildable;
  bool UsesOil = false;
  // A vehicle: it is fought with hard attack, and follows the vehicle technology.
  bool HardTarget = false;
  int RequiredInfTechLvl = 0;
  int RequiredVehTechLvl = 0;
  bool AI_Standard_Div = false;
  bool AI_Never_Build = false;
  DivisionValues Start;
  DivisionValues End;
};

// Fills Divisions and DivBorderGuard. The technologies must be read already,
// because the divisions are checked against them.
void ReadDivisions(const std::filesystem::path& file, GameData& data);

}  // namespace hexfront
