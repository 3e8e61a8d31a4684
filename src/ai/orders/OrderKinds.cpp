/*
 * Works out which provinces each kind of order covers, anew at every call from the present owners
 * and controllers. Four kinds supply only this list and leave the moving to
 * StrategicOrder::DoNextRound. The defence order has a round of its own: it finds its front,
 * spreads its corps there and then attacks lost provinces next to it.
 */
#include "ai/orders/OrderKinds.h"

#include "ai/AIMain.h"
#include "ai/AttackRule.h"
#include "ai/orders/SpreadCorps.h"
#include "base/OrderedSet.h"
#include "rules/diplomacy/ContractWar.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// The list comes by value, so the caller's list stays as it was.
std::vector<Province*> OnlyOwnedBy(const Nation& nation, std::vector<Province*> provinces) {
  std::erase_if(provinces, [&](const Province* province) { return province->OwnedBy() != &nation; });
  return provinces;
}

// Foreign land is never lost in this sense, whoever controls it.
bool IsLost(const Province& province, const Nation& nation) {
  return province.OwnedBy() == &nation && province.ControlledBy() != &nation;
}

}  // namespace

std::vector<Province*> OrderProtectBorders::GetTargetProvinces() const {
  return OnlyOwnedBy(GetNation(), GetNation().AI().GetControlledBorderProvinces_Internal(false));
}

std::vector<Province*> OrderProtectBordersTo::GetTargetProvinces() const {
  // Target is dereferenced below, so a missing one must be caught here.
  if (!HasLivingTarget()) return {};
  return GetNation().AI().GetOwnedBorderProvincesTo(*Target, false);
}

std::vector<Province*> OrderProtectBeaches::GetTargetProvinces() const {
  const Nation& nation = GetNation();
  std::vector<Province*> beaches = nation.World().GetOwnedProvinces(nation);
  std::erase_if(beaches,
                [&](const Province* province) { return !province->IsBeach() || IsLost(*province, nation); });
  return beaches;
}

std::vector<Province*> OrderCentralizeTroops::GetTargetProvinces() const {
  Province* centre = GetNation().World().GetCentralProvince(GetNation());
  if (!centre) return {};
  return {centre};
}

// Lost land comes first. The enemy borders count only when no lost province has a neighbour that
// the nation both owns and controls.
std::vector<Province*> OrderDefendNation::GetTargetProvinces() const {
  const std::vector<Province*> front = GetProvsNextToLostLand();
  return front.empty() ? GetProvsFacingEnemies() : front;
}

bool OrderDefendNation::CanBeGiven(std::string& errorMsg, const Nation* target) const {
  // The base class still has to refuse a second order of this kind.
  if (GetNation().Diplomacy.HasActive<ContractWar>()) return StrategicOrder::CanBeGiven(errorMsg, target);
  errorMsg = "You cannot add this order because your nation is not in a war.";
  return false;
}

void OrderDefendNation::DoNextRound() {
  if (CorpsSet.empty()) return;
  // The same front serves both steps, so attacks are sought only from provinces that the corps
  // were told to cover.
  const std::vector<Province*> front = GetTargetProvinces();
  SpreadCorps(CorpsSet, front);
  for (Province* target : GetProvsToAttack(front)) AttackIfStronger(GetNation(), *target);
}

std::vector<Province*> OrderDefendNation::GetProvsNextToLostLand() const {
  const Nation& nation = GetNation();
  // A province may touch several lost ones, but a target list must name it once.
  OrderedSet<Province*> found;
  for (const Province* province : nation.World().GetOwnedProvinces_Internal(nation)) {
    if (!IsLost(*province, nation)) continue;
    for (Province* neighbour : province->Neighbours) {
      if (neighbour->OwnedBy() == &nation && neighbour->ControlledBy() == &nation) found.Add(neighbour);
    }
  }
  return found.Items();
}

std::vector<Province*> OrderDefendNation::GetProvsFacingEnemies() const {
  const Nation& nation = GetNation();
  // A nation may be in several wars and a province may border on several nations, so the set drops
  // the repeats.
  OrderedSet<Province*> found;
  for (const ContractWar* war : nation.Diplomacy.GetActiveContracts<ContractWar>()) {
    for (const Nation* member : war->Members()) {
      if (member != &nation) found.AddAll(nation.AI().GetControlledBorderProvincesTo(*member, true));
    }
  }
  return OnlyOwnedBy(nation, found.Items());
}

std::vector<Province*> OrderDefendNation::GetProvsToAttack(const std::vector<Province*>& front) const {
  const Nation& nation = GetNation();
  OrderedSet<Province*> targets;
  for (const Province* base : front) {
    // Without a corps standing free of battle, this province offers nothing to attack with.
    if (base->CountStandingCorpsNotInBattleOf(nation) == 0) continue;
    for (Province* neighbour : base->Neighbours) {
      // Only the nation's own lost land becomes a target, so this order does not conquer foreign
      // provinces.
      if (IsLost(*neighbour, nation)) targets.Add(neighbour);
    }
  }
  return targets.Items();
}

}  // namespace hexfront
