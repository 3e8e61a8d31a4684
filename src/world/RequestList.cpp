/*
 * Holds the offers put to the player and weeds out those that have lost their contract or their
 * use. Messages are compared by pointer, so two offers with equal contents are still different
 * entries.
 */
#include "world/RequestList.h"

#include <algorithm>

#include "rules/diplomacy/ContractGeneral.h"
#include "rules/diplomacy/DiplomaticMessage.h"
#include "rules/diplomacy/Sides.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// A nation holds one alliance at a time, and does not promise peace to a nation that it fights or is about
// to fight.
bool IsObsolete(const DiplomaticMessage& offer, const Nation& receiver) {
  const Diplomacy& diplomacy = receiver.Diplomacy;
  switch (offer.Template->Kind) {
    case ContractKind::Alliance: return diplomacy.HasActive(ContractKind::Alliance);
    case ContractKind::NonAggression: return AtWarOrHasDeclared(receiver, *offer.Sender);
    // Other kinds never become obsolete through the receiver's situation.
    default: return false;
  }
}

}  // namespace

void RequestList::CreateEntry(const Message& request) {
  entries.push_back(request);
  world.Interface().CreateRequestEntry(request);
}

void RequestList::DeleteEntry(const Message& request) {
  std::erase(entries, request);
}

bool RequestList::Contains(const Message& request) const {
  return std::ranges::find(entries, request) != entries.end();
}

bool RequestList::IsGone(const DiplomaticMessage& request) {
  const ContractGeneral* contract = request.RelatedContract;
  return !contract || contract->IsDestroyed();
}

void RequestList::ClearObsolete() {
  // These go without a refusal, and even when nobody is played. Removing them first means that
  // only requests with a live contract can be refused below.
  std::erase_if(entries, [](const Message& request) { return IsGone(*request); });
  Nation* played = world.Player().Controlling();
  if (!played) return;
  // Runs over a copy, because DeleteEntry changes the list inside the loop.
  for (const Message& request : GetShownRequests()) {
    if (!IsObsolete(*request, *played)) continue;
    played->Diplomacy.Refuse(*request);
    DeleteEntry(request);
  }
}

}  // namespace hexfront
