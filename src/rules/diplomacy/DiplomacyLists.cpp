// How a nation keeps its contracts and messages, and the queries on them. The protocol is in Diplomacy.cpp.

#include <algorithm>

#include "base/Lists.h"
#include "base/Recycler.h"
#include "rules/diplomacy/Diplomacy.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// A nation that is neither sender nor receiver still counts if it is a member of the contract, as
// with an ally when someone is invited into the alliance. Once the contract is gone, only the two
// ends of the message count.
bool Involves(const DiplomaticMessage& request, const Nation& nation) {
  return request.Sender == &nation || request.Receiver == &nation ||
         (request.RelatedContract && request.RelatedContract->HasMember(nation));
}

// The entry of a contract that lies at or before that place, looked for from the place back.
template <typename List>
auto FindListed(List& list, const ContractGeneral* contract, int place) {
  // The place was noted at listing, and entries only move forward from there, so it is an upper
  // bound. With place 5 and two earlier entries gone, the contract sits at 3 and the search looks
  // at 5, 4, 3. The minimum covers a list that has shrunk below the place.
  const auto end = list.begin() + std::min(place + 1, Count(list));
  const auto entry = std::find(std::make_reverse_iterator(end), list.rend(), contract);
  // The base of a reverse iterator lies one past its entry, hence the step back. If nothing is
  // found, the whole list is searched.
  return entry != list.rend() ? entry.base() - 1 : std::find(list.begin(), list.end(), contract);
}

}  // namespace

// Only an alliance ever changes its initiator, so a contract stays in the lists that it enters. Each list has
// a number of its own, for the places that the contract keeps.
template <typename Visit>
void Diplomacy::ForEachListOf(const ContractGeneral& contract, Visit visit) {
  // These numbers index the contract's places and are also the bit positions in listsLeft, so
  // UnlistLeaving has to use the same ones.
  visit(currentContracts, 0);
  visit(contractsByKind[static_cast<int>(contract.Kind())], 1);
  const bool isOwn = contract.Initiator == &nation;
  if (isOwn && !contract.Template().Infinite) visit(ownTimedContracts, 2);
  if (contract.Kind() == ContractKind::Alliance || (isOwn && contract.Kind() == ContractKind::TradeEmbargo)) {
    visit(openEndedCommitments, 3);
  }
}

// Uses the contract's slot for this nation, or else claims one without a member. If neither
// exists, the contract is listed all the same, and Unlist then searches from the back of each
// list.
void Diplomacy::List(ContractGeneral& contract) {
  ContractGeneral::Places* places = contract.PlacesOf(&nation);
  if (!places) places = contract.PlacesOf(nullptr);
  if (places) places->member = &nation;
  ForEachListOf(contract, [&](auto& list, int which) {
    // Taken before the entry is added, so the count equals its index: in a list of three it gets
    // place 3.
    if (places) places->at[which] = Count(list);
    list.push_back(&contract);
  });
}

// The contract has moved towards the front of each list by as many places as entries before it have left
// since it was listed, which are few: most contracts end when they expire or are refused, young.
void Diplomacy::Unlist(ContractGeneral& contract) {
  ContractGeneral::Places* places = contract.PlacesOf(&nation);
  ForEachListOf(contract, [&](auto& list, int which) {
    list.erase(FindListed(list, &contract, places ? places->at[which] : Count(list) - 1));
  });
  if (places) *places = {};
}

// First half of a removal in bulk: it only marks the lists and kinds to sweep, and the entries
// stay until UnlistLeaving. True comes back for the first contract since the last sweep, which
// lets a caller note each nation once.
bool Diplomacy::NoteLeaving(ContractGeneral& contract) {
  const bool isFirst = listsLeft == 0;
  ForEachListOf(contract, [&](auto& /*list*/, int which) { listsLeft |= 1u << which; });
  kindsLeft |= KindBit(contract.Kind());
  if (ContractGeneral::Places* places = contract.PlacesOf(&nation)) *places = {};
  return isFirst;
}

// Sweeps each marked list once, however many contracts leave. The contracts must still exist here,
// with isLeaving set, because the test reads every entry. The places of those that stay are not
// updated; FindListed allows for that.
void Diplomacy::UnlistLeaving() {
  const auto isLeaving = [](const ContractGeneral* contract) { return contract->isLeaving; };
  if (listsLeft & 1u << 0) std::erase_if(currentContracts, isLeaving);
  if (listsLeft & 1u << 1) {
    for (int kind = 0; kind < ContractKindCount; ++kind) {
      if (kindsLeft & 1u << kind) std::erase_if(contractsByKind[kind], isLeaving);
    }
  }
  if (listsLeft & 1u << 2) std::erase_if(ownTimedContracts, isLeaving);
  if (listsLeft & 1u << 3) std::erase_if(openEndedCommitments, isLeaving);
  // Cleared so that the next NoteLeaving reports itself as the first again.
  listsLeft = 0;
  kindsLeft = 0;
}

// Keeps both tables equally long and sizes them for every nation so far, so that they seldom grow.
// Growing can move the elements, so take the index first and refer to an element afterwards.
int Diplomacy::MakeRoomFor(const Nation& other) {
  if (other.Index() >= Count(standings)) {
    standings.resize(nation.World().CountNationsEver());
    counts.resize(standings.size());
  }
  return other.Index();
}

namespace {

// The bit mirrors whether the count is above zero: going from 2 to 1 keeps it, from 1 to 0 clears
// it.
void Recount(short& count, std::uint8_t& kinds, ContractKind kind, int change) {
  count = static_cast<short>(count + change);
  const auto bit = static_cast<std::uint8_t>(Diplomacy::KindBit(kind));
  kinds = static_cast<std::uint8_t>(count > 0 ? kinds | bit : kinds & ~bit);
}

}  // namespace

void Diplomacy::CountActiveWith(const Nation& other, ContractKind kind, int change) {
  const int index = MakeRoomFor(other);
  Recount(counts[index].Active[static_cast<int>(kind)], standings[index].ActiveKinds, kind, change);
  if (&other == &nation) ownActiveKinds = standings[index].ActiveKinds;
}

// Every message in the outbox was sent by this nation.
void Diplomacy::CountOffered(const DiplomaticMessage& message, int change) {
  if (!message.IsRequest()) return;
  const int index = MakeRoomFor(*message.Receiver);
  // Read from the template, since the contract may be gone when the message is dropped; the -1
  // must hit the same counter as the +1 did.
  const ContractKind kind = message.Template->Kind;
  Recount(counts[index].Offered[static_cast<int>(kind)], standings[index].OfferedKinds, kind, change);
}

// Both boxes share one message object, and each side indexes it for itself. Only the sender counts
// it, which is why only dropping from an outbox counts it back.
Diplomacy::Message Diplomacy::Post(MessageKind kind, ContractGeneral& contract, Nation& receiver) {
  auto message = std::allocate_shared<DiplomaticMessage>(RecyclingAllocator<DiplomaticMessage>(),
                                                         DiplomaticMessage{.Kind = kind,
                                                                           .RelatedContract = &contract,
                                                                           .Template = &contract.Template(),
                                                                           .Sender = &nation,
                                                                           .Receiver = &receiver});
  receiver.Diplomacy.incomingMessages.push_back(message);
  receiver.Diplomacy.IndexRequest(*message);
  outgoingMessages.push_back(message);
  IndexRequest(*message);
  CountOffered(*message, +1);
  return message;
}

// The index holds plain pointers to messages that the boxes keep alive, so it must be rebuilt
// before anyone queries it again.
void Diplomacy::DropIncomingIf(const std::function<bool(const DiplomaticMessage&)>& shouldGo) {
  if (std::erase_if(incomingMessages, [&](const Message& message) { return shouldGo(*message); })) {
    ReindexRequests();
  }
}

void Diplomacy::DropOutgoingIf(const std::function<bool(const DiplomaticMessage&)>& shouldGo) {
  if (std::erase_if(outgoingMessages,
                    [&](const Message& message) { return DropsOutgoing(*message, shouldGo); })) {
    ReindexRequests();
  }
}

void Diplomacy::DropIf(const std::function<bool(const DiplomaticMessage&)>& shouldGo) {
  const auto shouldDrop = [&](const Message& message) { return shouldGo(*message); };
  // Both results are stored first so that both boxes are swept; joining the calls with || would
  // skip the outbox whenever an incoming message was dropped.
  const bool droppedIncoming = std::erase_if(incomingMessages, shouldDrop) > 0;
  const bool droppedOutgoing = std::erase_if(outgoingMessages, [&](const Message& message) {
                                 return DropsOutgoing(*message, shouldGo);
                               }) > 0;
  if (droppedIncoming || droppedOutgoing) ReindexRequests();
}

// A test with a side effect: it lowers the offer count as it approves a removal. That works
// because std::erase_if applies it exactly once to each message.
bool Diplomacy::DropsOutgoing(const DiplomaticMessage& message,
                              const std::function<bool(const DiplomaticMessage&)>& shouldGo) {
  if (!shouldGo(message)) return false;
  CountOffered(message, -1);
  return true;
}

void Diplomacy::IndexRequest(const DiplomaticMessage& message) {
  if (message.IsRequest()) requestsByKind[static_cast<int>(message.Template->Kind)].push_back(&message);
}

void Diplomacy::ReindexRequests() {
  for (auto& requests : requestsByKind) requests.clear();
  for (const Message& message : incomingMessages) IndexRequest(*message);
  for (const Message& message : outgoingMessages) IndexRequest(*message);
}

std::vector<ContractGeneral*> Diplomacy::GetAllSentContracts() const {
  std::vector<ContractGeneral*> sent;
  for (const Message& message : outgoingMessages) {
    if (message->IsOffer() && message->RelatedContract) sent.push_back(message->RelatedContract);
  }
  return sent;
}

bool Diplomacy::HasActiveAmongOthers(ContractKind kind, const Nation& a, const Nation& b) const {
  return std::ranges::any_of(ContractsOf(kind), [&](const ContractGeneral* contract) {
    return contract->HasMember(a) && contract->HasMember(b);
  });
}

// Answered requests count too, until they are dropped. Passing the same nation twice asks whether
// any request involves it.
bool Diplomacy::HasPending(ContractKind kind, const Nation& a, const Nation& b) const {
  return std::ranges::any_of(RequestsOf(kind), [&](const DiplomaticMessage* request) {
    return Involves(*request, a) && Involves(*request, b);
  });
}

bool Diplomacy::HasPendingOrActive(ContractKind kind) const {
  return !ContractsOf(kind).empty();
}

int Diplomacy::CountActiveContracts(ContractKind kind) const {
  return static_cast<int>(std::ranges::count_if(ContractsOf(kind), &ContractGeneral::IsActive));
}

}  // namespace hexfront
