/*
 * Starts new technologies for one nation each round until a money budget is used up. DoNextRound
 * works out the budget, lists the technologies of both groups that can start now, and draws from
 * one list or the other, weighted by the nation's aims. Each draw shortens its list, so the loop
 * ends even when nothing left is affordable.
 */
#include "ai/AIResearch.h"

#include <array>
#include <span>
#include <vector>

#include "ai/AimSplit.h"
#include "base/Lists.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float LowTechShare = 0.15f;
constexpr float HighTechShare = 0.5f;
constexpr float UsualShare = 0.33f;
constexpr AimSplit MilitaryChance{.MilitaryPower = 0.9f, .EconomyPower = 0.1f, .Balanced = 0.5f};

using enum TechKind;
constexpr std::array MilitaryKinds{Infantry,     Vehicles,  MilitaryEdTraining, SupplySystem,
                                   Offensive,    Defensive, DefPlane,           DefForest,
                                   DefMountains, DefDesert, Camouflage,         ICBM};
constexpr std::array EconomicKinds{EarlyIndustry, AdvancedIndustry, Metal, Oil, Material};

std::vector<Technology*> GetStartable(const Research& research, std::span<const TechKind> kinds) {
  std::vector<Technology*> startable;
  for (const TechKind kind : kinds) {
    Technology& technology = research.GetTech(kind);
    if (!technology.Active() && !technology.Locked && !technology.IsAtMaxLevel()) {
      startable.push_back(&technology);
    }
  }
  return startable;
}

}  // namespace

void AIResearch::DoNextRound() {
  const Resource& money = nation.ResourceMoney;
  // With 1000 in stock, 200 a round, a share of 0.33 and final costs of 300, the budget is 396 -
  // 300 = 96.
  float budget =
      GetBudgetShare() * (money.Amount + money.ProductionPerRound) - nation.Research.GetFinalCosts();
  if (budget <= 0) return;

  std::vector<Technology*> military = GetStartable(nation.Research, MilitaryKinds);
  std::vector<Technology*> economic = GetStartable(nation.Research, EconomicKinds);
  while (budget > 0) {
    const bool leansMilitary = World().Random().Chance(MilitaryChance.For(nation));
    // An empty list gives way to the other, so the lean decides only while both have entries, and
    // `candidates` is empty only when both are.
    auto& candidates = (leansMilitary && !military.empty()) || economic.empty() ? military : economic;
    if (candidates.empty()) return;

    Technology* pick = World().Random().Pick(candidates);
    RemoveFirst(candidates, pick);
    // One that is too dear is out for this round, but a later draw may still find a cheaper one.
    if (budget < pick->Template().MoneyCostsPerRound) continue;
    pick->SetActive(true);
    budget -= pick->Template().MoneyCostsPerRound;
  }
}

float AIResearch::GetBudgetShare() const {
  if (nation.Diplomacy.HasActive(ContractKind::War)) return 0;
  if (nation.HasGlobalAim<AimLowTechState>()) return LowTechShare;
  return nation.HasGlobalAim<AimHighTechState>() ? HighTechShare : UsualShare;
}

}  // namespace hexfront
