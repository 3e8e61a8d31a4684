/*
 * Chooses the land that changes hands in a peace, and counts what is occupied or could be ceded.
 * CedeProvinces asks ChooseProvince for one province at a time and transfers it at once, so that
 * each choice sees the border as the last one left it. Provinces under a third nation's control
 * are passed over, in line with CountCedableProvinces.
 */
#include "rules/diplomacy/LandCession.h"

#include <algorithm>

#include "ai/AIMain.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// A neighbour must be both owned and controlled by the nation, so land that it merely occupies
// adds nothing to the border.
int CountNeighboursHeldBy(const Province& province, const Nation& nation) {
  return static_cast<int>(std::ranges::count_if(province.Neighbours, [&](const Province* neighbour) {
    return neighbour->OwnedBy() == &nation && neighbour->ControlledBy() == &nation;
  }));
}

// Of the provinces under that controller, the first with the longest border to the winner's own land.
Province* FindMostEnclosed(const std::vector<Province*>& provinces, const Nation& controller,
                           const Nation& winner) {
  Province* best = nullptr;
  int longestBorder = 0;
  for (Province* province : provinces) {
    if (province->ControlledBy() != &controller) continue;
    const int border = CountNeighboursHeldBy(*province, winner);
    // Starting from 0, this rules out provinces that do not touch the winner's land, and ties keep
    // the earlier one: borders of 2, 3 and 3 give the second.
    if (border <= longestBorder) continue;
    best = province;
    longestBorder = border;
  }
  return best;
}

// Takes a copy because it filters the list, while ChooseProvince draws from the same list again
// for the other controller.
Province* DrawControlledBy(std::vector<Province*> provinces, const Nation& controller) {
  std::erase_if(provinces, [&](const Province* province) { return province->ControlledBy() != &controller; });
  return provinces.empty() ? nullptr : controller.World().Random().Pick(provinces);
}

// Land on the winner's border comes first, then coasts that it can reach, then any; and each time what it
// occupies before what the loser still holds.
Province* ChooseProvince(const Nation& loser, const Nation& winner) {
  const std::vector<Province*>& owned = loser.World().GetOwnedProvinces_Internal(loser).Items();
  if (Province* occupied = FindMostEnclosed(owned, winner, winner)) return occupied;
  if (Province* free = FindMostEnclosed(owned, loser, winner)) return free;

  const std::vector<Province*> beaches = loser.AI().GetOwnedBeachesConnectedTo(winner);
  for (const std::vector<Province*>* provinces : {&beaches, &owned}) {
    if (Province* occupied = DrawControlledBy(*provinces, winner)) return occupied;
    if (Province* free = DrawControlledBy(*provinces, loser)) return free;
  }
  return nullptr;
}

}  // namespace

int CountOccupiedProvinces(const Nation& owner, const Nation& occupier) {
  return static_cast<int>(std::ranges::count(owner.World().GetOwnedProvinces_Internal(owner), &occupier,
                                             &Province::ControlledBy));
}

int CountCedableProvinces(const Nation& loser, const Nation& winner) {
  return static_cast<int>(
      std::ranges::count_if(loser.World().GetOwnedProvinces_Internal(loser), [&](const Province* province) {
        return province->ControlledBy() == &loser || province->ControlledBy() == &winner;
      }));
}

void CedeProvinces(Nation& loser, Nation& winner, int count) {
  WorldController& world = loser.World();
  int ceded = 0;
  for (; ceded < count; ++ceded) {
    Province* province = ChooseProvince(loser, winner);
    // Running out of eligible provinces ends the cession early, even if fewer than the count were
    // handed over.
    if (!province) break;
    world.SetProvinceOwner(*province, &winner);
    world.SetProvinceController(*province, &winner);
    province->UpdateControlAndArmySymbol();
  }
  // Borders are updated once for the whole cession, not per province.
  if (ceded > 0) world.Map().UpdateNationBorders();
}

}  // namespace hexfront
