#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Color.h"

namespace hexfront {

// What a technology does. A game has exactly one of each kind, and any number of placeholders.
enum class TechKind {
  EarlyIndustry,
  AdvancedIndustry,
  Metal,
  Oil,
  Material,
  SupplySystem,
  MilitaryEdTraining,
  Offensive,
  Defensive,
  DefPlane,
  DefForest,
  DefMountains,
  DefDesert,
  Camouflage,
  Infantry,
  Vehicles,
  ICBM,
  Placeholder
};
inline constexpr int TechKindCount = static_cast<int>(TechKind::Placeholder);

// What a nation's research has done for it. The defaults are those of a nation that has researched nothing.
struct ResearchFactors {
  static constexpr float BaseRecoveryFactor = 0.05f;

  float BonusIndustry = 1;
  float BonusMetalGain = 1;
  float BonusOilGain = 1;
  float BonusMaterialGain = 1;
  // The share of its maximum organisation that a division regains in a round.
  float RecoveryFactor = BaseRecoveryFactor;
  float InfOrgFactor = 1;
  float OffensiveFactor = 1;
  float DefensiveFactor = 1;
  // Added to the terrain bonuses of every division.
  float BonusDefForest = 0;
  float BonusDefMountains = 0;
  float BonusDefPlane = 0;
  float BonusDefDesert = 0;
};

// One cell of the research menu's grid, which lists them row by row.
struct TechnologyTemplate {
  // An empty cell, not a real technology.
  bool Placeholder() const { return Kind == TechKind::Placeholder; }
  // The effect of all levels together.
  float FullBonus() const { return Bonus * static_cast<float>(MaxLevel); }

  TechKind Kind = TechKind::Placeholder;
  // Also its key in the savegame.
  std::string TechName;
  std::string Description;
  std::string Icon;
  hexfront::Color Color;
  int StartLevel = 0;
  int MaxLevel = 0;
  // Rounds for each level.
  int NeededTime = 0;
  float MoneyCostsPerRound = 0;
  // The effect of one level, for the kinds that raise a factor.
  float Bonus = 0;
  // The technologies that must be at their highest level, and those that must have one level.
  std::vector<TechKind> RequiresFully;
  std::vector<TechKind> RequiresOneLevel;
};

std::vector<TechnologyTemplate> ReadTechnologies(const std::filesystem::path& file);

// The list must hold one of that kind, as every list from ReadTechnologies does.
const TechnologyTemplate& FindTechnology(const std::vector<TechnologyTemplate>& technologies, TechKind kind);

}  // namespace hexfront
