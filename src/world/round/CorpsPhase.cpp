#include "world/round/CorpsPhase.h"

#include "rules/diplomacy/ContractWar.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "rules/military/Pathfinder.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

void Halt(WorldController& world, Corps& corps) {
  world.Military().GiveOrderMove(corps, corps.GetPlace());
}

// Halts a corps whose target its own side has given up.
bool MarchesOn(WorldController& world, Corps& corps) {
  if (!corps.HasMoveOrder() || corps.IsInBattle()) return false;
  if (!corps.GetMoveTarget()->AbandonedBy(corps.OwnedBy())) return true;
  Halt(world, corps);
  return false;
}

// Enemies that march at each other must meet, and not swap their provinces.
void HaltOncomingEnemies(WorldController& world, const Corps& mover) {
  const Nation& nation = mover.OwnedBy();
  for (Corps* other : mover.GetPlace().GetCorps()) {
    if (&other->OwnedBy() == &nation || other->GetMoveTarget() != mover.OldPlace) continue;
    if (nation.Diplomacy.HasPendingOrActive<ContractWar>(nation, other->OwnedBy())) Halt(world, *other);
  }
}

void RunCorpsOf(WorldController& world, const Nation& nation) {
  Pathfinder& pathfinder = world.Pathfinder();
  bool pathfinderIsSetUp = false;
  for (Corps* corps : world.GetCorpsOf_Internal(nation)) {
    const bool marches = MarchesOn(world, *corps);
    if (marches && !pathfinderIsSetUp && (corps->WorldIsDirty() || pathfinder.Perspective() != &nation)) {
      corps->MarkPathAsDirty();
      pathfinder.InitializeMap(nation);
      pathfinderIsSetUp = true;
    }
    corps->DoNextRound();
    if (marches) HaltOncomingEnemies(world, *corps);
  }
}

}  // namespace

void RunCorps(WorldController& world) {
  for (const Nation* nation : world.Nations()) RunCorpsOf(world, *nation);
}

}  // namespace hexfront
