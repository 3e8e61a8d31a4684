/*
 * Weighs the troops around a province against its defenders and orders a nation's idle corps in if
 * the odds suffice. The same two passes serve for land bases and, at a beach, for water: the first
 * adds up the strength, the second gives the marching orders.
 */
#include "ai/AttackRule.h"

#include "rules/military/Corps.h"
#include "world/Province.h"

namespace hexfront {
namespace {

// Against a defence of 100, the land bases need 120 between them and the water bases 1000.
constexpr float SuperiorityByLand = 1.2f;
constexpr float SuperiorityBySea = 10;

float GetDefence(const Province& target) {
  float defence = 0;
  for (const Corps* corps : target.GetCorps()) {
    if (!corps->Surrendered) defence += corps->GetOrg();
  }
  return defence;
}

// Troops of every nation count towards the strength, and so do those that are already on the march.
template <typename IsBase>
void AttackFrom(IsBase isBase, const Nation& nation, Province& target, float neededStrength) {
  const auto forEachCorps = [&](auto visit) {
    for (const Province* neighbour : target.Neighbours) {
      if (!isBase(*neighbour)) continue;
      for (Corps* corps : neighbour->GetCorps()) visit(*corps);
    }
  };

  float strength = 0;
  forEachCorps([&](const Corps& corps) {
    if (!corps.IsInBattle() && !corps.Surrendered) strength += corps.GetOrg();
  });
  // An undefended target needs 0, so this lets even an empty neighbourhood through; the second
  // pass then finds no strength and sends nobody.
  if (strength < neededStrength) return;
  forEachCorps([&](Corps& corps) {
    if (strength <= 0 || &corps.OwnedBy() != &nation || !corps.IsIdle()) return;
    corps.MoveTo(target);
    strength -= corps.GetOrg();
  });
}

}  // namespace

void AttackIfStronger(const Nation& nation, Province& target) {
  const auto isHeldLand = [&](const Province& base) { return base.ControlledBy() == &nation; };
  const auto isWater = [](const Province& base) { return base.IsWater(); };
  const float defence = GetDefence(target);
  AttackFrom(isHeldLand, nation, target, SuperiorityByLand * defence);
  if (target.IsBeach()) AttackFrom(isWater, nation, target, SuperiorityBySea * defence);
}

}  // namespace hexfront
