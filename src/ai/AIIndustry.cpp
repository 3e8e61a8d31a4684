/*
 * Works out a nation's industry points for three uses and hands them over as fractions of the
 * total. The amounts are computed in a fixed order, because civil economy needs the supplies
 * figure and production needs both. The supplies figure is also asked for by the production
 * module, which plans its building around it.
 */
#include "ai/AIIndustry.h"

#include <algorithm>

#include "rules/military/Corps.h"
#include "world/Nation.h"
#include "world/WorldController.h"
#include "world/WorldSettings.h"

namespace hexfront {
namespace {

// The civil economy aims to close this much of the gap between money and goods in a round.
constexpr float GapShare = 0.5f;
// It may not take this share of what the build queue needs.
constexpr float ProtectedProductionShare = 0.66f;

}  // namespace

void AIIndustry::DoNextRound() {
  const float total = nation.ResourceIndustry.Amount;
  const float supplies = GetNextSuppliesIP();
  const float civilEconomy = GetNextCivEcoIP(supplies);
  nation.Industry.SetShares({.CivilEco = civilEconomy / total,
                             .Supplies = supplies / total,
                             .Production = GetNextProductionIP(supplies, civilEconomy) / total});
}

float AIIndustry::GetNextSuppliesIP() const {
  if (!ArmyNeedsSupplies()) return 0;
  return std::min(nation.Industry.GetNeededSuppliesIP(), nation.ResourceIndustry.Amount);
}

bool AIIndustry::ArmyNeedsSupplies() const {
  const auto isWorn = [](const Corps* corps) { return corps->GetOrg() < corps->GetMaxOrg(); };
  return nation.Diplomacy.HasActive(ContractKind::War) ||
         std::ranges::any_of(World().GetCorpsOf_Internal(nation), isWorn);
}

float AIIndustry::GetNextCivEcoIP(float suppliesIP) const {
  const float goods = std::min(nation.ResourceMetal.Amount, nation.ResourceMaterial.Amount);
  // With 300 metal, 200 material and 120 money, the goods are 200 and the gap is half of 80, so
  // 40. Money above the goods gives 0.
  const float gap = GapShare * std::max(0.0f, goods - nation.ResourceMoney.Amount);
  const WorldSettings& settings = World().Settings();
  const float wanted = std::min(gap / settings.CostsCivilEcoMetalPerIP, gap / settings.CostsCivilEcoMatPerIP);

  const float afterSupplies = nation.ResourceIndustry.Amount - suppliesIP;
  const float production = std::min(nation.Industry.GetNeededProductionIP(), afterSupplies);
  // With 100 points, 20 for supplies and a queue needing 90, production counts as 80 and civil
  // economy gets at most 80 - 52.8 = 27.2.
  return std::min(wanted, std::max(0.0f, afterSupplies - ProtectedProductionShare * production));
}

float AIIndustry::GetNextProductionIP(float suppliesIP, float civEcoIP) const {
  return std::max(0.0f, nation.ResourceIndustry.Amount - civEcoIP - suppliesIP);
}

}  // namespace hexfront
