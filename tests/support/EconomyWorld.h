/*
 * Builds rule data with small round numbers and offers helpers that read and change one nation's
 * stocks and industry. EconomyData starts from the quiet shipped data and overwrites the prices,
 * times and limits that a test calculates with, and TemplateOf picks one technology out of it for
 * further changes. The helpers that change stocks or industry points end by updating the nation's
 * resources, and StocksOf begins with that update, so the figures are current when they are
 * compared.
 */
#pragma once

#include "support/TestWorld.h"

namespace hexfront {

// Round figures for tests of the economy, whatever the shipped tuning is.
inline GameData EconomyData() {
  GameData data = QuietData();
  WorldSettings& settings = data.Settings;
  settings.CostsCivilEcoMetalPerIP = 1;
  settings.CostsCivilEcoMatPerIP = 2;
  settings.MoneyPerCivilEcoIP = 3;
  settings.CostsSuppliesMetalPerIP = settings.CostsSuppliesMatPerIP = settings.CostsSuppliesOilPerIP = 1;

  const auto division = [](const char* name, bool vehicle, int level) {
    const DivisionValues start{.SoftAttack = 10, .Organisation = 40, .MaxOrganisation = 40, .SupplyUsage = 1};
    DivisionValues end = start;
    end.SoftAttack = 50;
    end.Organisation = end.MaxOrganisation = 80;
    // The level goes into one requirement and the other becomes 0: "Old guard" gets
    // RequiredInfTechLvl 2 and RequiredVehTechLvl 0, "Tank" gets 0 and 1.
    return DivisionTemplate{.Buildable{.BuildName = name, .CostsIndustryPerRound = 1, .RoundsToBuild = 3},
                            .UsesOil = vehicle,
                            .HardTarget = vehicle,
                            .RequiredInfTechLvl = vehicle ? 0 : level,
                            .RequiredVehTechLvl = vehicle ? level : 0,
                            .Start = start,
                            .End = end};
  };
  data.Divisions = {division("Foot", false, 1), division("Old guard", false, 2), division("Tank", true, 1)};
  data.TemplateICBM = {.BuildName = "ICBM", .CostsIndustryPerRound = 1, .RoundsToBuild = 1};
  for (EnhancementTemplate& enhancement : data.Enhancements) {
    enhancement.MaxLevel = 3;
    enhancement.Buildable = {.BuildName = enhancement.Title, .CostsIndustryPerRound = 2, .RoundsToBuild = 1};
  }
  for (TechnologyTemplate& technology : data.Technologies) {
    if (technology.Placeholder()) continue;
    technology.MaxLevel = 5;
    technology.NeededTime = 2;
    technology.MoneyCostsPerRound = 3;
    technology.Bonus = 0.1f;
    // No technology has to wait for another one.
    technology.RequiresFully = technology.RequiresOneLevel = {};
  }
  return data;
}

inline TechnologyTemplate& TemplateOf(GameData& data, TechKind kind) {
  // The kind must be present in the data, because the search result is dereferenced at once.
  return *std::ranges::find(data.Technologies, kind, &TechnologyTemplate::Kind);
}

struct Stocks {
  float Metal = 0;
  float Material = 0;
  float Oil = 0;
  float Money = 0;

  // Compares the floats exactly, so expected amounts should be ones that the sums reach without
  // rounding.
  friend bool operator==(const Stocks&, const Stocks&) = default;
};

inline Stocks StocksOf(Nation& nation) {
  nation.UpdateNationalResources();
  return {nation.ResourceMetal.Amount, nation.ResourceMaterial.Amount, nation.ResourceOil.Amount,
          nation.ResourceMoney.Amount};
}

// Adds to what the nation already has; it does not replace it.
inline void Give(Nation& nation, Stocks stocks) {
  nation.IncreaseResource(ResourceKind::Metal, stocks.Metal);
  nation.IncreaseResource(ResourceKind::Material, stocks.Material);
  nation.IncreaseResource(ResourceKind::Oil, stocks.Oil);
  nation.IncreaseResource(ResourceKind::Money, stocks.Money);
  nation.UpdateNationalResources();
}

// Raises the nation's industry points from 5 to 10.
inline void DoubleIndustry(Nation& nation) {
  // The nation must own at least one province.
  nation.World().GetOwnedProvinces(nation).front()->GetResource(ResourceKind::Industry).Amount = 5;
  nation.UpdateNationalResources();
}

inline void SetSliders(Nation& nation, float civilEconomy, float supplies) {
  // Production gets the remainder, so 0.25 and 0.25 leave it 0.5. The two arguments together must
  // not exceed 1.
  nation.Industry.SetShares(
      {.CivilEco = civilEconomy, .Supplies = supplies, .Production = 1 - civilEconomy - supplies});
}

}  // namespace hexfront
