/*
 * Picks a neighbouring province for retreating troops by trying a ranked list of yes-or-no rules.
 * FindRetreat takes the sea list or the land list according to where the troops stand, and the
 * first neighbour that meets a rule is the answer. The rules only read the world, and they share
 * the small tests for battles, manning and enemies.
 */
#include "rules/military/RetreatRules.h"

#include <algorithm>
#include <array>

#include "rules/diplomacy/Sides.h"
#include "rules/military/Corps.h"
#include "world/Nation.h"
#include "world/Province.h"

namespace hexfront {
namespace {

using Rule = bool (*)(const Province&, const Nation&);

bool HasBattle(const Province& province) {
  return province.CountCorpsInBattle() > 0;
}

bool IsManned(const Province& province, const Nation& owner) {
  return province.CountCorpsOf(owner) > 0 && !province.AbandonedBy(owner);
}

bool HoldsEnemy(const Province& province, const Nation& owner) {
  return std::ranges::any_of(province.GetCorps(),
                             [&](const Corps* corps) { return AtWar(owner, corps->OwnedBy()); });
}

bool IsQuietOwnFleet(const Province& province, const Nation& owner) {
  return province.IsWater() && IsManned(province, owner) && !HasBattle(province);
}

bool IsOpenSea(const Province& province, const Nation&) {
  return province.IsWater() && province.CountCorps() == 0;
}

// Tried only when no neighbour is open sea, so the water it accepts has corps in it, none of them
// at war with the owner.
bool IsPeacefulSea(const Province& province, const Nation& owner) {
  return province.IsWater() && !HasBattle(province) && !HoldsEnemy(province, owner);
}

bool IsFightingOwnFleet(const Province& province, const Nation& owner) {
  return province.IsWater() && IsManned(province, owner) && HasBattle(province);
}

bool IsQuietHeldLand(const Province& province, const Nation& owner) {
  return province.ControlledBy() == &owner && !HasBattle(province) && !province.AbandonedBy(owner);
}

bool IsQuietHomeland(const Province& province, const Nation& owner) {
  return province.OwnedBy() == &owner && IsQuietHeldLand(province, owner);
}

bool IsUnguardedLostLand(const Province& province, const Nation& owner) {
  return province.OwnedBy() == &owner && province.ControlledBy() != &owner && province.CountCorps() == 0;
}

bool IsBaseOfOwnAttack(const Province& province, const Nation& owner) {
  return HasBattle(province) && IsManned(province, owner) && !province.IsDefendedBy(owner);
}

// The best refuge first.
constexpr std::array<Rule, 4> AtSea{IsQuietOwnFleet, IsOpenSea, IsPeacefulSea, IsFightingOwnFleet};
// Quiet homeland is also quiet held land, so the narrower rule must come first to have any effect.
constexpr std::array<Rule, 4> OnLand{IsQuietHomeland, IsQuietHeldLand, IsUnguardedLostLand,
                                     IsBaseOfOwnAttack};

}  // namespace

Province* FindRetreat(const Nation& owner, const Province& from) {
  // The rules are the outer loop, so rank beats neighbour order: quiet homeland listed last is
  // chosen over other held land listed first. Among equals the earlier neighbour wins.
  for (const Rule suits : from.IsWater() ? AtSea : OnLand) {
    for (Province* neighbour : from.Neighbours) {
      if (suits(*neighbour, owner)) return neighbour;
    }
  }
  return nullptr;
}

}  // namespace hexfront
