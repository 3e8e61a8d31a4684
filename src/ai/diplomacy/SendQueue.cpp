#include "ai/diplomacy/SendQueue.h"

#include <algorithm>
#include <utility>

#include "rules/diplomacy/ContractAlliance.h"
#include "world/Nation.h"

namespace hexfront {
namespace {

bool HasLapsed(const SendQueue::Entry& entry) {
  return entry.Alliance && !entry.Alliance->Get();
}

// An invitation asks the receiver into the alliance for which it was chosen, and an alliance offer that can
// no longer be made becomes an invitation into the sender's first alliance.
ContractAlliance& AllianceToJoin(const SendQueue::Entry& entry, const Nation& sender) {
  if (entry.Alliance) return **entry.Alliance;
  return *sender.Diplomacy.GetFirstActiveContract<ContractAlliance>();
}

}  // namespace

void SendQueue::EnqueueContract(Nation& receiver, const Entry& entry) {
  letters.push_back({receiver.Index(), lettersEver++, &receiver, entry});
}

void SendQueue::RemoveAll(ContractKind kind) {
  std::erase_if(letters, [&](const Letter& letter) { return letter.Content.Kind == kind; });
}

void SendQueue::SendAllContracts() {
  SortAndWeed();
  const Nation* served = nullptr;
  std::erase_if(letters, [&](const Letter& letter) {
    const bool isHead = std::exchange(served, letter.Receiver) != letter.Receiver;
    return isHead && TryToSend(letter);
  });
}

// Leaves each living receiver's letters side by side, and of each kind only the oldest that has not lapsed.
// A sort by address and number orders them as a stable sort by address would, without its scratch memory.
void SendQueue::SortAndWeed() {
  std::ranges::sort(letters, {},
                    [](const Letter& letter) { return std::pair(letter.Address, letter.Number); });
  const Nation* receiver = nullptr;
  std::array<bool, ContractKindCount> seen{};
  std::erase_if(letters, [&](const Letter& letter) {
    if (std::exchange(receiver, letter.Receiver) != letter.Receiver) seen = {};
    return !receiver->IsLiving() || HasLapsed(letter.Content) ||
           std::exchange(seen[static_cast<int>(letter.Content.Kind)], true);
  });
}

// A letter waits for a lock or for the answer to an offer of its kind. Otherwise it is sent or dropped.
bool SendQueue::TryToSend(const Letter& letter) {
  Diplomacy& diplomacy = sender.Diplomacy;
  Nation& receiver = *letter.Receiver;
  const ContractKind kind = letter.Content.Kind;
  if (!diplomacy.CanOfferSomething(receiver) || diplomacy.HasSentOffer(kind, receiver)) return false;

  if (!ContractGeneral::CanBeSent(kind, sender, receiver)) {
    if (kind == ContractKind::Alliance && ContractAlliance::CanBeInvite(sender, receiver)) {
      diplomacy.Invite(AllianceToJoin(letter.Content, sender), receiver);
    }
  } else if (kind == ContractKind::Peace) {
    diplomacy.Send(letter.Content.Terms, receiver);
  } else {
    diplomacy.Send(kind, receiver);
  }
  return true;
}

}  // namespace hexfront
