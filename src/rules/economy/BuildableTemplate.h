#pragma once

#include <filesystem>
#include <string>

#include "base/XmlReader.h"

namespace hexfront {

struct GameData;

// What a division, a missile or one level of an enhancement takes to build. The five stocks are paid once,
// when it is queued; the industry points are needed in every round of building.
struct BuildableTemplate {
  // Also its key in the savegame.
  std::string BuildName;
  std::string Information;
  std::string Sprite;
  float CostsMetal = 0;
  float CostsMaterial = 0;
  float CostsOil = 0;
  float CostsMoney = 0;
  float CostsManpower = 0;
  float CostsIndustryPerRound = 0;
  int RoundsToBuild = 0;
};

// Reads the attributes "name" and "icon" of an element and its children <description> and <costs>. What else
// the element may hold is for the caller to check.
BuildableTemplate ReadBuildableTemplate(const XmlElement& element);

// Reads the four enhancements and the missile.
void ReadBuildings(const std::filesystem::path& file, GameData& data);

}  // namespace hexfront
