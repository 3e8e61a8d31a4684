#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "rules/diplomacy/ContractTemplate.h"
#include "rules/economy/BuildableTemplate.h"
#include "rules/economy/TechnologyTemplate.h"
#include "rules/military/DivisionTemplate.h"
#include "world/HelpAdvice.h"
#include "world/ProvinceEnhancement.h"
#include "world/Resource.h"
#include "world/TerrainType.h"
#include "world/WorldSettings.h"
#include "world/generation/GeneratorSettings.h"

namespace hexfront {

// What every nation starts with.
struct NationTemplate {
  float Aggressiveness = 0;
  bool Char_ArmyType_Infanterist = false;
  bool Char_ArmyType_Motorized = false;
};

// All tuning values and templates, read once from the data folder and checked. Worlds only read it, and it
// must outlive them. It holds no pointers, so a test can copy it and change what it needs.
struct GameData {
  // Throws Error, naming file and line.
  static GameData Load(const std::filesystem::path& folder);

  const ResourceTemplate& Template(ResourceKind kind) const { return Resources[static_cast<int>(kind)]; }
  const EnhancementTemplate& Template(EnhancementKind kind) const {
    return Enhancements[static_cast<int>(kind)];
  }
  const ContractTemplate& Template(ContractKind kind) const { return Contracts[static_cast<int>(kind)]; }
  const TerrainType& Template(TerrainKind kind) const { return Terrains[static_cast<int>(kind)]; }

  std::filesystem::path Folder;

  WorldSettings Settings;
  GeneratorSettings Generator;
  std::array<ResourceTemplate, ResourceKindCount> Resources;
  std::array<TerrainType, TerrainKindCount> Terrains;
  NationTemplate TemplateNation;
  // The pictures of the generic flags.
  std::vector<std::string> FlagSprites;

  std::array<EnhancementTemplate, EnhancementKindCount> Enhancements;
  BuildableTemplate TemplateICBM;
  std::vector<TechnologyTemplate> Technologies;
  std::vector<DivisionTemplate> Divisions;
  // The name of the division that standing orders treat as a border guard.
  std::string DivBorderGuard;
  std::array<ContractTemplate, ContractKindCount> Contracts;

  std::vector<HelpAdvice> Tips;
  std::vector<HelpAdvice> Tutorials;
  bool Debug_Mode = false;
};

}  // namespace hexfront
