#pragma once

#include <string>

#include "base/XmlReader.h"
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

  BuildableTemplate Buildable;
  bool UsesOil = false;
  // A vehicle: it is fought with hard attack, and follows the vehicle technology.
  bool HardTarget = false;
  int RequiredInfTechLvl = 0;
  int RequiredVehTechLvl = 0;
  bool AI_Standard_Div = false;
  bool AI_Never_Build = false;
  // At level 1, and at the infantry technology's highest level.
  DivisionValues Start;
  DivisionValues End;
};

// Reads the root of divisions.xml into Divisions and DivBorderGuard. The technologies must be read already,
// because the divisions are checked against them.
void ReadDivisions(const XmlElement& root, GameData& data);

}  // namespace hexfront
