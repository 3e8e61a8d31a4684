#include "ai/diplomacy/SendQueue.h"

#include <algorithm>

#include "rules/diplomacy/ContractAlliance.h"
#include "world/Nation.h"

namespace hexfront {
namespace {

bool HasLapsed(const SendQueue::Entry& entry) {
  return entry.Alliance && !entry.Alliance->Get();
}

}  // namespace

void SendQueue::EnqueueContract(Nation& receiver, const Entry& entry) {
  Queue& queue = queues[receiver.Index()];
  queue.Receiver = &receiver;
  const auto isOfSameKind = [&](const Entry& queued) {
    return queued.Kind == entry.Kind && !HasLapsed(queued);
  };
  if (std::ranges::none_of(queue.Entries, isOfSameKind)) queue.Entries.push_back(entry);
}

void SendQueue::RemoveAll(ContractKind kind) {
  for (auto& [index, queue] : queues) {
    std::erase_if(queue.Entries, [&](const Entry& entry) { return entry.Kind == kind; });
  }
}

void SendQueue::SendAllContracts() {
  for (auto& [index, queue] : queues) {
    std::erase_if(queue.Entries, HasLapsed);
    if (!queue.Receiver->IsLiving()) queue.Entries.clear();
    if (!queue.Entries.empty()) SendHead(queue);
  }
  std::erase_if(queues, [](const auto& entry) { return entry.second.Entries.empty(); });
}

// The head waits for a lock or for the answer to an offer of its kind. Once taken, it is sent or dropped.
void SendQueue::SendHead(Queue& queue) {
  Diplomacy& diplomacy = sender.Diplomacy;
  Nation& receiver = *queue.Receiver;
  const ContractKind kind = queue.Entries.front().Kind;
  if (!diplomacy.CanOfferSomething(receiver) || diplomacy.HasSentOffer(kind, receiver)) return;
  const PeaceTerms terms = queue.Entries.front().Terms;
  queue.Entries.erase(queue.Entries.begin());

  if (!ContractGeneral::CanBeSent(kind, sender, receiver)) {
    if (kind == ContractKind::Alliance && ContractAlliance::CanBeInvite(sender, receiver)) {
      diplomacy.Invite(*diplomacy.GetFirstActiveContract<ContractAlliance>(), receiver);
    }
  } else if (kind == ContractKind::Peace) {
    diplomacy.Send(terms, receiver);
  } else {
    diplomacy.Send(kind, receiver);
  }
}

}  // namespace hexfront
