#include "world/round/CorpsPhase.h"

#include <vector>

#include "rules/diplomacy/Sides.h"
#include "rules/military/Corps.h"
#include "rules/military/Pathfinder.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Not an order of its nation: a corps that attacks from its ships keeps fighting, and the battles stay as
// they are until the military phases.
void Halt(Corps& corps) {
  corps.MoveTo(corps.GetPlace());
}

// Halts a corps whose target its own side has given up.
bool MarchesOn(Corps& corps) {
  if (!corps.HasMoveOrder() || corps.IsInBattle()) return false;
  if (!corps.GetMoveTarget()->AbandonedBy(corps.OwnedBy())) return true;
  Halt(corps);
  return false;
}

// Enemies that march at each other must meet, and not swap their provinces.
void HaltOncomingEnemies(const Corps& mover) {
  const Nation& nation = mover.OwnedBy();
  for (Corps* other : mover.GetPlace().GetCorps()) {
    if (&other->OwnedBy() == &nation || other->GetMoveTarget() != mover.OldPlace) continue;
    if (AtWarOrDeclared(nation, other->OwnedBy())) Halt(*other);
  }
}

// The ways that the corps of each nation will ask for, as far as can be told before any of them moves: those
// of the marching corps whose paths are out of date, and that of the first, which may set the map up.
std::vector<Pathfinder::Trips> ExpectedTrips(const WorldController& world) {
  std::vector<Pathfinder::Trips> expected;
  for (const Nation* nation : world.Nations()) {
    Pathfinder::Trips trips{.Perspective = nation};
    for (const Corps* corps : world.GetCorpsOf_Internal(*nation)) {
      if (!corps->HasMoveOrder() || corps->IsInBattle() || corps->GetMoveTarget()->AbandonedBy(*nation))
        continue;
      if (trips.Ways.empty() || corps->WorldIsDirty())
        trips.Ways.emplace_back(&corps->GetPlace(), corps->GetMoveTarget());
    }
    if (!trips.Ways.empty()) expected.push_back(std::move(trips));
  }
  return expected;
}

void RunCorpsOf(WorldController& world, const Nation& nation) {
  Pathfinder& pathfinder = world.Pathfinder();
  bool pathfinderIsSetUp = false;
  for (Corps* corps : world.GetCorpsOf_Internal(nation)) {
    const bool marches = MarchesOn(*corps);
    if (marches && !pathfinderIsSetUp && (corps->WorldIsDirty() || pathfinder.Perspective() != &nation)) {
      corps->MarkPathAsDirty();
      pathfinder.InitializeMap(nation);
      pathfinderIsSetUp = true;
    }
    corps->DoNextRound();
    if (marches) HaltOncomingEnemies(*corps);
  }
}

}  // namespace

// While the corps march, the map that a nation's path search sees changes only where corps move, and no
// search draws a random number. So the searches can run ahead, all at once on every core, and a nation takes
// only those answers whose searches saw nothing that has changed by its turn.
void RunCorps(WorldController& world) {
  if (world.Pathfinder().CountThreads() > 1) world.Pathfinder().PlanAhead(ExpectedTrips(world));
  for (const Nation* nation : world.Nations()) RunCorpsOf(world, *nation);
  world.Pathfinder().ForgetPlans();
}

}  // namespace hexfront
