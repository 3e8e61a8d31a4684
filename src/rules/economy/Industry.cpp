#include "rules/economy/Industry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "rules/military/Corps.h"
#include "rules/military/Division.h"
#include "world/Nation.h"
#include "world/WorldController.h"
#include "world/WorldSettings.h"

namespace hexfront {
namespace {

// How far three shares that are meant to make the whole may add up to more than 1, by rounding alone.
constexpr float RoundingAllowance = 1e-6f;
// The part of a stock that a computer player counts on for supplies.
constexpr float UsableStockShare = 0.5f;

// Vast industries can outgrow an army's needs beyond what a savegame holds, so a saved ratio stops there.
constexpr float LargestRatio = XmlElement::LargestFloat;

// How much of what some industry points need of a resource the nation can pay.
struct Coverage {
  const Resource& Stock;
  float Share;
};

Coverage Cover(const Resource& stock, float points, float costsPerPoint) {
  const float needed = points * costsPerPoint;
  return {stock, needed > 0 ? std::clamp(stock.Amount / needed, 0.0f, 1.0f) : 1};
}

std::string NameShortages(std::initializer_list<Coverage> coverages) {
  std::string names;
  for (const Coverage& coverage : coverages) {
    if (coverage.Share >= 1) continue;
    if (!names.empty()) names += ", ";
    names += coverage.Stock.ResourceName();
  }
  return names;
}

std::string PercentText(float ratio) {
  return FixedText(ratio * 100, 0);
}

float GetAffordablePoints(const Resource& resource, float costsPerPoint) {
  return std::max(resource.Amount * UsableStockShare / costsPerPoint,
                  resource.ProductionPerRound / costsPerPoint);
}

float SumSupplyUsage(const Nation& nation, bool onlyOilUsers) {
  float sum = 0;
  for (const Corps* corps : nation.World().GetCorpsOf_Internal(nation)) {
    for (const auto& division : corps->Divisions) {
      if (!onlyOilUsers || division->UsesOil()) sum += division->SupplyUsage;
    }
  }
  return sum;
}

}  // namespace

bool CoversNeed(float points, float needed) {
  constexpr float RelativeTolerance = 1e-6f;
  constexpr float SmallestTolerance = 8 * std::numeric_limits<float>::denorm_min();
  const float tolerance = RelativeTolerance * std::max(std::abs(needed), std::abs(points));
  return needed - points < std::max(tolerance, SmallestTolerance);
}

// Civil economy is paid first, so the supplies see only the stocks that it leaves.
void Industry::DoNextRound() {
  CalculateCivEcoPaidResourcesRatio();
  PayCivilEconomy();
  nation.UpdateNationalResources();
  CalculateRealSupplyRatio();
  PaySupplies();
}

void Industry::CalculateCivEcoPaidResourcesRatio() {
  const WorldSettings& settings = nation.World().Settings();
  const Coverage metal = Cover(nation.ResourceMetal, GetCivilEcoIP(), settings.CostsCivilEcoMetalPerIP);
  const Coverage material = Cover(nation.ResourceMaterial, GetCivilEcoIP(), settings.CostsCivilEcoMatPerIP);
  civEcoPaidResourcesRatio = std::min(metal.Share, material.Share);

  if (civEcoPaidResourcesRatio >= 1 || !nation.IsPlayers()) return;
  nation.World().Interface().ShowInfoLater(
      "Civil economy",
      fmt::format("We are lacking of resources: {}. We cannot invest the amount of industry points you have "
                  "set.\n Our civil economy only generates {} money ({}%).",
                  NameShortages({metal, material}), FixedText(GetProducedMoney(), 2),
                  PercentText(civEcoPaidResourcesRatio)),
      {&nation});
}

// The full cost is taken, however little of it could be paid.
void Industry::PayCivilEconomy() {
  const WorldSettings& settings = nation.World().Settings();
  nation.ReduceResource(ResourceKind::Material, GetCivilEcoIP() * settings.CostsCivilEcoMatPerIP);
  nation.ReduceResource(ResourceKind::Metal, GetCivilEcoIP() * settings.CostsCivilEcoMetalPerIP);
  nation.ResourceMoney.Add(GetProducedMoney());
}

void Industry::CalculateRealSupplyRatio() {
  const WorldSettings& settings = nation.World().Settings();
  const Coverage metal = Cover(nation.ResourceMetal, GetSuppliesIP(), settings.CostsSuppliesMetalPerIP);
  const Coverage material = Cover(nation.ResourceMaterial, GetSuppliesIP(), settings.CostsSuppliesMatPerIP);
  const Coverage oil = Cover(nation.ResourceOil, GetOilSuppliesIP(), settings.CostsSuppliesOilPerIP);
  const float suppliesRatio = GetSuppliesRatio();
  realSuppliesRatio = std::min(std::min(metal.Share, material.Share) * suppliesRatio, LargestRatio);
  realSuppliesOilRatio = std::min(oil.Share * suppliesRatio, LargestRatio);

  if (std::min({metal.Share, material.Share, oil.Share}) >= 1 || !nation.IsPlayers()) return;
  nation.World().Interface().ShowInfoLater(
      "Supply production",
      fmt::format("We are lacking of resources: {}. We cannot produce the amount of Supplies you have set.\n "
                  "Our troops will now fight with an effciency of {}% (divisions that need oil have an "
                  "efficiency of {}%).",
                  NameShortages({metal, material, oil}), PercentText(realSuppliesRatio),
                  PercentText(realSuppliesOilRatio)),
      {&nation});
}

void Industry::PaySupplies() {
  const WorldSettings& settings = nation.World().Settings();
  nation.ReduceResource(ResourceKind::Metal, GetSuppliesIP() * settings.CostsSuppliesMetalPerIP);
  nation.ReduceResource(ResourceKind::Material, GetSuppliesIP() * settings.CostsSuppliesMatPerIP);
  nation.ReduceResource(ResourceKind::Oil, GetOilSuppliesIP() * settings.CostsSuppliesOilPerIP);
}

// Production takes a loss as well as a gain. A loss larger than its points cuts the civil economy and the
// supplies by the same share, since no use can have more points than there are.
void Industry::BalanceIPAfterIncrease() {
  const float civilEcoIP = GetCivilEcoIP();
  const float suppliesIP = GetSuppliesIP();
  nation.UpdateNationalResources();
  const float total = GetTotalIP();
  if (civilEcoIP + suppliesIP > total) {
    const float civilEco = civilEcoIP / (civilEcoIP + suppliesIP);
    SetShares({.CivilEco = civilEco, .Supplies = 1 - civilEco, .Production = 0});
    return;
  }
  const float civilEco = civilEcoIP / total;
  const float supplies = suppliesIP / total;
  SetShares({.CivilEco = civilEco, .Supplies = supplies, .Production = 1 - civilEco - supplies});
}

// Shares are worked out as quotients of points, so three of them that should make the whole may lie a few
// rounding errors above it. That is let through; only a real excess is cut.
void Industry::SetShares(IndustryShares wanted) {
  const auto within = [](float share, float room) { return share > 0 ? std::min(share, room) : 0; };
  shares.CivilEco = within(wanted.CivilEco, 1);
  shares.Supplies = within(wanted.Supplies, 1);
  shares.Production = within(wanted.Production, 1);
  if (shares.CivilEco + shares.Supplies + shares.Production <= 1 + RoundingAllowance) return;
  shares.Supplies = within(shares.Supplies, 1 - shares.CivilEco);
  shares.Production = within(shares.Production, 1 - shares.CivilEco - shares.Supplies);
}

float Industry::GetTotalIP() const {
  return nation.ResourceIndustry.Amount;
}

float Industry::GetCivilEcoIP() const {
  return shares.CivilEco * GetTotalIP();
}

float Industry::GetSuppliesIP() const {
  return shares.Supplies * GetTotalIP();
}

float Industry::GetProductionIP() const {
  return shares.Production * GetTotalIP();
}

// Every recount of the national figures asks for this, so an army without supplies is not walked at all.
float Industry::GetOilSuppliesIP() const {
  const float suppliesIP = GetSuppliesIP();
  return suppliesIP > 0 ? std::min(GetNeededOilSuppliesIP(), suppliesIP) : 0;
}

float Industry::GetNeededSuppliesIP() const {
  return SumSupplyUsage(nation, /*onlyOilUsers=*/false);
}

float Industry::GetNeededOilSuppliesIP() const {
  return SumSupplyUsage(nation, /*onlyOilUsers=*/true);
}

float Industry::GetNeededProductionIP() const {
  float sum = 0;
  for (const auto& item : nation.Production.CurrentlyBuilding) sum += item->Template().CostsIndustryPerRound;
  return sum;
}

float Industry::GetSuppliesRatio() const {
  const float needed = GetNeededSuppliesIP();
  return needed > 0 ? GetSuppliesIP() / needed : 1;
}

float Industry::GetProducedMoney() const {
  return nation.World().Settings().MoneyPerCivilEcoIP * GetCivilEcoIP() * civEcoPaidResourcesRatio;
}

float Industry::GetPossibleSupplyRatio() {
  nation.UpdateNationalResources();
  const float needed = GetNeededSuppliesIP();
  if (needed == 0) return 1;
  const auto share = [&](const Resource& resource, float costsPerPoint) {
    return std::max(resource.ProductionPerRound, resource.Amount) / (needed * costsPerPoint);
  };
  const WorldSettings& settings = nation.World().Settings();
  return std::clamp(std::min(share(nation.ResourceMetal, settings.CostsSuppliesMetalPerIP),
                             share(nation.ResourceMaterial, settings.CostsSuppliesMatPerIP)),
                    0.0f, 1.0f);
}

float Industry::GetPossibleSupplyIP() {
  nation.UpdateNationalResources();
  const WorldSettings& settings = nation.World().Settings();
  return std::clamp(std::min(GetAffordablePoints(nation.ResourceMetal, settings.CostsSuppliesMetalPerIP),
                             GetAffordablePoints(nation.ResourceMaterial, settings.CostsSuppliesMatPerIP)),
                    0.0f, GetTotalIP());
}

float Industry::GetPossibleOilSupplyIP() {
  nation.UpdateNationalResources();
  return std::clamp(GetAffordablePoints(nation.ResourceOil, nation.World().Settings().CostsSuppliesOilPerIP),
                    0.0f, GetTotalIP());
}

float Industry::GetPossibleOilSupplyRatio() {
  nation.UpdateNationalResources();
  const float needed = GetNeededOilSuppliesIP();
  if (needed == 0) return 1;
  const float costs = needed * nation.World().Settings().CostsSuppliesOilPerIP;
  return std::clamp(nation.ResourceOil.ProductionPerRound / costs, 0.0f, 1.0f);
}

void Industry::GetXMLElement(XmlBuilder parent) const {
  parent.AddChild("industry")
      .Float("sliderCivEco", shares.CivilEco)
      .Float("sliderSupplies", shares.Supplies)
      .Float("sliderProduction", shares.Production)
      .Float("realSuppliesRatio", realSuppliesRatio)
      .Float("realSuppliesOilRatio", realSuppliesOilRatio)
      .Float("realCivEcoPaidResRatio", civEcoPaidResourcesRatio);
}

void Industry::ParseFromXML(const XmlElement& element) {
  // Older savegames may hold shares far beyond 1, from a player whose civil and supply points outgrew a
  // falling total.
  shares.CivilEco = element.Float("sliderCivEco", 0);
  shares.Supplies = element.Float("sliderSupplies", 0);
  shares.Production = element.Float("sliderProduction");
  realSuppliesRatio = element.Float("realSuppliesRatio", 0);
  realSuppliesOilRatio = element.Float("realSuppliesOilRatio", 0);
  civEcoPaidResourcesRatio = element.Float("realCivEcoPaidResRatio", 0, 1);
}

}  // namespace hexfront
