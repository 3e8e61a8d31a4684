/*
 * Divides the corps in up to three stages that work on the orders' own corps lists. The
 * constructor collects the corps that no valid order holds; filling the budgets and dealing out
 * the rest then draw on that list, and the last stage moves corps straight from one order to
 * another. The shares only point at their orders, so each corps given counts at once when an order
 * is next asked whether it is short.
 */
#include "ai/orders/CorpsDistribution.h"

#include <algorithm>

#include "ai/orders/StrategicOrder.h"
#include "base/Lists.h"
#include "base/OrderedSet.h"
#include "rules/military/Corps.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {

CorpsDistribution::CorpsDistribution(const Nation& nation, const std::vector<StrategicOrder*>& validOrders)
    : nation(nation), freeCorps(nation.World().GetCorpsOf(nation)) {
  // Only valid orders are looked at, so a corps still listed in another order would count as free
  // and end up in two. The manager empties those orders first.
  OrderedSet<Corps*> inOrder;
  for (StrategicOrder* order : validOrders) {
    shares.push_back({order});
    inOrder.AddAll(order->CorpsSet);
  }
  std::erase_if(freeCorps, [&](Corps* corps) { return inOrder.Contains(corps); });
}

void CorpsDistribution::DistributeCorps() {
  const bool hasBudgets = SetBudgets();
  // Each pass gives an order at most one corps, so the first order cannot use up the free corps
  // before the others have had a turn.
  for (bool gave = hasBudgets; gave;) gave = FillBudgetsOnce();
  for (bool gave = true; gave;) gave = DealLeftoversOnce();
  if (!hasBudgets) return;
  for (const Share& needy : shares) {
    for (const Share& donor : shares) {
      // Asked again for each donor, because an earlier one may have closed the gap. No order takes
      // from itself: one that is short has no surplus.
      if (needy.IsShort()) TakeSurplus(needy, donor);
    }
  }
}

bool CorpsDistribution::Share::IsShort() const {
  return Order->GetMaxOrg() < Budget;
}

bool CorpsDistribution::Suits(const Corps& corps, const StrategicOrder& order) const {
  if (order.Troops == Armytype::UseAll) return true;
  // One other division is enough to make the corps an ordinary one. A corps without divisions
  // counts as a border guard, since all_of holds for an empty range.
  const bool isBorderGuard = std::ranges::all_of(corps.Divisions, [&](const auto& division) {
    return division->DivisionName() == nation.World().Data().DivBorderGuard;
  });
  return isBorderGuard == (order.Troops == Armytype::GuardsOnly);
}

float CorpsDistribution::GetPool(const StrategicOrder& order) const {
  float pool = 0;
  for (const Corps* corps : nation.World().GetCorpsOf_Internal(nation)) {
    if (Suits(*corps, order)) pool += corps->GetMaxOrgLand();
  }
  return pool;
}

// There are no budgets when no order covers a province.
bool CorpsDistribution::SetBudgets() {
  float allProvinces = 0;
  for (Share& share : shares) {
    share.Budget = static_cast<float>(share.Order->GetTargetProvinces().size());
    allProvinces += share.Budget;
  }
  if (allProvinces == 0) return false;
  // With a pool of 400, orders that cover 6 and 2 provinces are due 300 and 100. Each order has
  // its own pool, which also counts corps held by other orders.
  for (Share& share : shares) share.Budget = share.Budget / allProvinces * GetPool(*share.Order);
  return true;
}

bool CorpsDistribution::FillBudgetsOnce() {
  bool gave = false;
  for (const Share& share : shares) {
    const auto corps =
        std::ranges::find_if(freeCorps, [&](const Corps* free) { return Suits(*free, *share.Order); });
    if (corps == freeCorps.end() || !share.IsShort()) continue;
    share.Order->CorpsSet.emplace_back(*corps);
    freeCorps.erase(corps);
    gave = true;
  }
  return gave;
}

// The orders take turns at random. Only the first free corps is on offer, so one that suits none blocks the
// rest.
bool CorpsDistribution::DealLeftoversOnce() {
  bool gave = false;
  // The copied shares still point at the real orders. Each order has at most one turn in a pass.
  for (std::vector<Share> waiting = shares; !waiting.empty() && !freeCorps.empty();) {
    const auto turn = waiting.begin() + nation.World().Random().Range(0, Count(waiting));
    if (Suits(*freeCorps.front(), *turn->Order)) {
      turn->Order->CorpsSet.emplace_back(freeCorps.front());
      freeCorps.erase(freeCorps.begin());
      gave = true;
    }
    waiting.erase(turn);
  }
  return gave;
}

void CorpsDistribution::TakeSurplus(const Share& needy, const Share& donor) const {
  float donorWeight = donor.Order->GetMaxOrg();
  if (donorWeight <= donor.Budget) return;
  // The loop takes corps out of the donor's list, so it walks over a snapshot.
  for (Corps* corps : Snapshot(donor.Order->CorpsSet)) {
    if (!Suits(*corps, *needy.Order) || donorWeight - corps->GetMaxOrg() < donor.Budget) continue;
    RemoveFirst(donor.Order->CorpsSet, corps);
    needy.Order->CorpsSet.emplace_back(corps);
    donorWeight -= corps->GetMaxOrg();
    if (!needy.IsShort()) return;
  }
}

}  // namespace hexfront
