/*
 * Takes a nation apart while it is still part of the world. Its corps, production, contracts and
 * offers go first, then provinces it merely occupies return to their owners, then its own pass to
 * their occupiers or to nobody, and finally the other nations' aims against it are destroyed. Both
 * province passes end in Refresh, which keeps symbols and map colours in step.
 */
#include "world/round/NationDeletion.h"

#include "rules/economy/MarketController.h"
#include "rules/military/Division.h"
#include "rules/military/MilitaryController.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

void Refresh(Province& province) {
  province.UpdateControlAndArmySymbol();
  province.World().Map().UpdateColor(province);
}

void ReturnOccupiedProvinces(WorldController& world, const Nation& nation) {
  // The list is a copy, because handing a province back changes what the nation controls during
  // the loop.
  const std::vector<Province*> controlled = world.GetControlledProvinces_Internal(nation).Items();
  for (Province* province : controlled) {
    if (province->OwnedBy() == &nation) continue;
    world.SetProvinceController(*province, province->OwnedBy());
    Refresh(*province);
  }
}

// An occupier keeps what it holds. The rest belongs to nobody.
void GiveUpOwnedProvinces(WorldController& world, const Nation& nation) {
  for (Province* province : world.GetOwnedProvinces(nation)) {
    if (province->ControlledBy() == &nation) {
      world.SetProvinceOwner(*province, nullptr);
      world.SetProvinceController(*province, nullptr);
    } else {
      world.SetProvinceOwner(*province, province->ControlledBy());
    }
    Refresh(*province);
  }
}

}  // namespace

void DissolveNation(Nation& nation) {
  WorldController& world = nation.World();
  for (Corps* corps : world.GetCorpsOf(nation)) world.Military().DeleteCorps(*corps);
  nation.Production.CurrentlyBuilding.clear();
  nation.Production.PlacableDivisions.clear();
  nation.Diplomacy.LeaveTheWorld();
  world.Market().DeleteOffersOf(nation);
  ReturnOccupiedProvinces(world, nation);
  GiveUpOwnedProvinces(world, nation);
  for (Nation* other : world.Nations()) other->Aims.DestroyLocalAimsAgainst(nation);
}

}  // namespace hexfront
