/*
 * Rules on who may be invited into an alliance and settles what changes when a nation joins or
 * leaves. Both handlers first let the base class adjust relations, and mark the world as dirty at
 * the end.
 */
#include "rules/diplomacy/ContractAlliance.h"

#include "base/Lists.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

template <typename Predicate>
void WithdrawTroops(const Nation& nation, Predicate isClosedToIt) {
  WorldController& world = nation.World();
  Province* home = world.GetCentralProvince(nation);
  for (Corps* corps : world.GetCorpsOf(nation)) {
    if (!isClosedToIt(corps->GetPlace())) continue;
    corps->LeaveAllBattles();
    world.Military().SendHome(*corps, home);
  }
}

}  // namespace

// The sender must already be in an alliance and the receiver in none. A war of either, with
// whomever, rules the invitation out.
bool ContractAlliance::CanBeInvite(const Nation& sender, const Nation& receiver) {
  const Diplomacy& ours = sender.Diplomacy;
  const Diplomacy& theirs = receiver.Diplomacy;
  return ours.HasActive(Tag) && !theirs.HasActive(Tag) && !ours.HasActive(ContractKind::War) &&
         !theirs.HasActive(ContractKind::War) && !ours.HasSentOffer(Tag, receiver) &&
         !ours.HasSentOffer(ContractKind::War, receiver);
}

void ContractAlliance::OnAccept(Nation& acceptor) {
  ContractGeneral::OnAccept(acceptor);
  World().CreateInfoMessage("Two nations formed an alliance.", /*hideIfPlayerIsRelated=*/true,
                            /*showAsNewsItem=*/true, {Initiator, &acceptor});
  World().MarkWorldAsDirty();
}

void ContractAlliance::OnCancel(Nation& cancelor) {
  ContractGeneral::OnCancel(cancelor);
  // Members() is read as those who stay. Were the leaver still among them, its troops on its own
  // land would be sent home too.
  WithdrawTroops(cancelor, [&](const Province& place) { return Contains(Members(), place.ControlledBy()); });
  for (const Nation* member : Members()) {
    WithdrawTroops(*member, [&](const Province& place) {
      // Ownership counts as well as control, so members also quit land of the leaver that someone
      // else occupies.
      return place.ControlledBy() == &cancelor || place.OwnedBy() == &cancelor;
    });
  }
  // The longest-standing member takes over as initiator.
  if (Initiator == &cancelor) Initiator = Members().empty() ? nullptr : Members().front();
  World().MarkWorldAsDirty();
}

}  // namespace hexfront
