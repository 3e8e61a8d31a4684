/*
 * Decides what a nation's army may cost in supplies and what is built with the free industry
 * points. UpdateMaxSupplyIP sets the two limits, for all supplies and for oil, that the suspending
 * and building steps then compare with the army's needs, so it has to run first. Missiles,
 * divisions and enhancements follow in that order, and the free points are worked out anew for the
 * last two. Much of the choice is random, while the supply limits, the budget and what the nation
 * can afford bound it.
 */
#include "ai/AIProduction.h"

#include <algorithm>

#include "ai/AIIndustry.h"
#include "ai/AIMain.h"
#include "ai/AimSplit.h"
#include "base/Lists.h"
#include "rules/diplomacy/ContractWar.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// The army's share, both of the possible supplies and of the free production points.
constexpr AimSplit ArmyShare{.MilitaryPower = 0.75f, .EconomyPower = 0.25f, .Balanced = 0.5f};
// Holds however strong the opponents are, so that they cannot drive the army to claim all possible
// supplies.
constexpr float HighestArmyShare = 0.8f;
constexpr float LeadOverOpponent = 1.2f;
constexpr int RoundsUntilSuspension = 2;

constexpr float MissileChance = 0.5f;
constexpr float MotorizedVehicleChance = 0.75f;
constexpr float UsualVehicleChance = 0.33f;
constexpr float StandardDivisionChance = 0.75f;

// The supplies points of some divisions, and the part of them for those that use oil.
struct SupplyUsage {
  void Add(const Division& division) {
    All += division.SupplyUsage;
    if (division.UsesOil()) Oil += division.SupplyUsage;
  }

  float All = 0;
  float Oil = 0;
};

SupplyUsage GetUsageOfComingDivisions(const Production& production) {
  SupplyUsage usage;
  for (const auto& item : production.CurrentlyBuilding) {
    // The queue also holds items without a division, such as missiles, which are passed over.
    if (item->GetDivision()) usage.Add(*item->GetDivision());
  }
  // Finished divisions waiting for a place are no corps yet, so the needs of the present army do
  // not include them.
  for (const auto& division : production.PlacableDivisions) usage.Add(*division);
  return usage;
}

std::vector<const Division*> GetUnlockedDivisions(const Production& production, bool hardTarget) {
  std::vector<const Division*> kinds;
  for (const auto& buildable : production.BuildableDivisions) {
    if (!buildable->Locked && buildable->GetDivision()->HardTarget() == hardTarget) {
      kinds.push_back(buildable->GetDivision());
    }
  }
  return kinds;
}

}  // namespace

void AIProduction::DoNextRound() {
  UpdateMaxSupplyIP();
  MarkCorpsForSuspension();
  SuspendCorps();
  BuildICBMs();
  BuildDivisions();
  BuildEnhancements();
}

void AIProduction::UpdateMaxSupplyIP() {
  const float possible = nation.Industry.GetPossibleSupplyIP();
  // With 200 possible points, a balanced nation starts at 100. A stronger opponent using 110
  // raises that to 132, while one using 150 would ask for 180 and is held to 160 by the cap below.
  MaxPossibleSupplyIP = ArmyShare.For(nation) * possible;
  MaxPossibleOilSupplyIP = ArmyShare.For(nation) * nation.Industry.GetPossibleOilSupplyIP();

  // The nation knows its own alliance's army exactly, without a draw, and the army does not change here.
  const int ownStrength = GetMainAI().GuessArmyOrgAlliance(nation);
  for (const Nation* feared : nation.Aims.GetTargets<LocalAimDefendAgainst>()) {
    MatchStrongerOpponent(*feared, ownStrength);
  }
  for (const Nation* coveted : nation.Aims.GetTargets<LocalAimConquer>()) {
    MatchStrongerOpponent(*coveted, ownStrength);
  }
  for (const ContractWar* war : nation.Diplomacy.GetActiveContracts<ContractWar>()) {
    for (const Nation* member : war->Members()) {
      if (member != &nation) MatchStrongerOpponent(*member, ownStrength);
    }
  }

  MaxPossibleSupplyIP = std::min(MaxPossibleSupplyIP, HighestArmyShare * possible);
  // Oil supplies are a part of all supplies, so their limit may not be the higher one. Opponents
  // raise only the general limit.
  MaxPossibleOilSupplyIP = std::min(MaxPossibleOilSupplyIP, MaxPossibleSupplyIP);
}

void AIProduction::MatchStrongerOpponent(const Nation& opponent, int ownStrength) {
  // Strength is compared by organisation, but the limit is raised by the opponent's supplies.
  // Taking the larger value means an opponent can raise the limit but never lower it.
  if (GetMainAI().GuessArmyOrgAlliance(opponent) <= ownStrength) return;
  MaxPossibleSupplyIP =
      std::max(MaxPossibleSupplyIP, LeadOverOpponent * GetMainAI().GuessArmySupplyUsageAlliance(opponent));
}

// Marks the corps of the first divisions that count, until their supplies make up the surplus, and returns
// those divisions. Only corps that rest at home are taken.
template <typename Predicate>
std::vector<const Division*> AIProduction::MarkSurplus(float surplus, Predicate counts) {
  std::vector<const Division*> marked;
  for (Corps* corps : World().GetCorpsOf_Internal(nation)) {
    for (const auto& division : corps->Divisions) {
      // Tested before each division, so marking ends with the one that covers the surplus. With 5
      // points to save and divisions of 2 each, three are marked. A surplus of 0 or less marks
      // none.
      if (surplus <= 0) return marked;
      // Leaves this corps and goes on with the next one, as all divisions of a corps share its
      // place and its battle.
      if (corps->IsInBattle() || corps->GetPlace().OwnedBy() != &nation) break;
      // A division that uses no supplies would be marked without bringing the surplus down.
      if (division->SupplyUsage <= 0 || !counts(*division)) continue;
      Mark(*corps);
      marked.push_back(division.get());
      surplus -= division->SupplyUsage;
    }
  }
  return marked;
}

void AIProduction::MarkCorpsForSuspension() {
  for (Countdown& countdown : divsToSuspend) --countdown.RoundsLeft;

  const float surplus = nation.Industry.GetNeededSuppliesIP() - MaxPossibleSupplyIP;
  float oilUsage = nation.Industry.GetNeededOilSuppliesIP();
  for (const Division* marked : MarkSurplus(surplus, [](const Division&) { return true; })) {
    if (marked->UsesOil()) oilUsage -= marked->SupplyUsage;
  }
  MarkSurplus(oilUsage - MaxPossibleOilSupplyIP, [](const Division& division) { return division.UsesOil(); });
}

// Marking a corps again starts its countdown anew.
void AIProduction::Mark(Corps& corps) {
  const auto countdown =
      std::ranges::find_if(divsToSuspend, [&](const Countdown& entry) { return entry.Marked == &corps; });
  if (countdown == divsToSuspend.end()) {
    divsToSuspend.push_back({&corps, RoundsUntilSuspension});
  } else {
    countdown->RoundsLeft = RoundsUntilSuspension;
  }
}

void AIProduction::SuspendCorps() {
  const auto isDue = [](const Countdown& countdown) { return countdown.RoundsLeft <= 0; };
  for (const Countdown& countdown : divsToSuspend) {
    // A corps that is fighting when its time is up is spared. Its entry is erased below all the
    // same, so it has to be marked again before it can be suspended.
    if (isDue(countdown) && countdown.Marked && !countdown.Marked->IsInBattle()) {
      World().Military().SuspendCorps(*countdown.Marked);
    }
  }
  std::erase_if(divsToSuspend, isDue);
}

void AIProduction::BuildICBMs() {
  Production& production = nation.Production;
  const Buildable& missile = production.TemplateICBM;
  // Templates are compared by address, so this asks for the very same template, not for an equal
  // one.
  const auto isMissile = [&](const auto& item) { return &item->Template() == &missile.Template(); };
  // The draw comes first and is made each round, even while the missile is locked. One missile in
  // the queue is enough to prevent another.
  if (World().Random().Chance(MissileChance) && !missile.Locked &&
      std::ranges::none_of(production.CurrentlyBuilding, isMissile) &&
      production.CanAfford(missile.Template())) {
    production.BuildElse(missile);
  }
}

void AIProduction::BuildDivisions() {
  Production& production = nation.Production;
  const SupplyUsage fielded{nation.Industry.GetNeededSuppliesIP(), nation.Industry.GetNeededOilSuppliesIP()};
  if (fielded.All >= MaxPossibleSupplyIP) return;

  // Free points of 40 give a balanced nation 20 for divisions. The loop only asks whether some
  // budget is left, so the last division may cost more than the rest of it.
  float budget = ArmyShare.For(nation) * GetFreeIP();
  std::vector<const Division*> hard = GetUnlockedDivisions(production, true);
  std::vector<const Division*> soft = GetUnlockedDivisions(production, false);
  // Divisions ordered in earlier rounds count against the limits now, or the nation would order
  // them again each round until they are fielded.
  SupplyUsage coming = GetUsageOfComingDivisions(production);
  while (budget > 0 && fielded.All + coming.All < MaxPossibleSupplyIP) {
    const bool hasOilToSpare = fielded.Oil + coming.Oil < MaxPossibleOilSupplyIP;
    // The chosen list is passed by reference and PickDivision thins it out. If it is empty there
    // is no second try with the other one, and building ends for this round.
    const Division* pick = PickDivision(hasOilToSpare && WantsVehicles() ? hard : soft);
    if (!pick || !production.CanAfford(pick->Template().Buildable)) return;
    production.BuildDivision(*pick);
    budget -= pick->Template().Buildable.CostsIndustryPerRound;
    coming.Add(*pick);
  }
}

bool AIProduction::WantsVehicles() const {
  // This trait outweighs the motorized one if both are set, and it takes no draw.
  if (GetMainAI().Char_ArmyType_Infanterist) return false;
  return World().Random().Value() <=
         (GetMainAI().Char_ArmyType_Motorized ? MotorizedVehicleChance : UsualVehicleChance);
}

// The standard kinds are taken out of the list, so they are favoured only in the round's first pick from it.
const Division* AIProduction::PickDivision(std::vector<const Division*>& kinds) const {
  if (kinds.empty()) return nullptr;
  std::vector<const Division*> standard;
  // Copied before the erasing below, which removes these kinds from the caller's list. A later
  // call with the same list finds no standard kinds and picks from the rest.
  std::ranges::copy_if(kinds, std::back_inserter(standard),
                       [](const Division* kind) { return kind->Template().AI_Standard_Div; });
  std::erase_if(kinds, [](const Division* kind) {
    return kind->Template().AI_Standard_Div || kind->Template().AI_Never_Build;
  });

  const bool wantsStandard = World().Random().Chance(StandardDivisionChance);
  // The standard kinds are used if the draw favours them, in 3 of 4 cases, or if nothing else is
  // left. If both lists are empty, the result is null.
  const auto& candidates = (wantsStandard && !standard.empty()) || kinds.empty() ? standard : kinds;
  return candidates.empty() ? nullptr : World().Random().Pick(candidates);
}

// Fortresses, the last kind, are built only on the border.
void AIProduction::BuildEnhancements() {
  float budget = GetFreeIP();
  if (budget <= 0) return;
  const std::vector<Province*> provinces = World().GetOwnedAndControlledProvinces(nation);
  if (provinces.empty()) return;
  const auto& border = GetMainAI().GetControlledBorderProvinces_Internal(false);

  Production& production = nation.Production;
  while (budget > 0) {
    Province* province = World().Random().Pick(provinces);
    // Away from the border the range is one shorter, which leaves out the last kind.
    const int kinds = Contains(border, province) ? EnhancementKindCount : EnhancementKindCount - 1;
    ProvinceEnhancement& enhancement = province->Enhancements[World().Random().Range(0, kinds)];
    const EnhancementTemplate& definition = enhancement.Template();
    // Levels in the queue count as built, so level 3 with 2 queued is full at a maximum of 5. The
    // first draw that cannot be built ends the work for this round, so the loop also stops when
    // every province is full.
    if (production.CountQueuedLevels(enhancement) + enhancement.Level >= definition.MaxLevel) return;
    if (!production.CanAfford(definition.Buildable)) return;
    production.BuildEnhancement(enhancement);
    budget -= definition.Buildable.CostsIndustryPerRound;
  }
}

float AIProduction::GetFreeIP() const {
  // Supplies are reserved as the industry module will grant them, so a rested army at peace takes
  // nothing away here. The result can be negative when the queue needs more than there is, and the
  // callers then build nothing.
  return nation.ResourceIndustry.Amount - GetMainAI().Industry().GetNextSuppliesIP() -
         nation.Industry.GetNeededProductionIP();
}

}  // namespace hexfront
