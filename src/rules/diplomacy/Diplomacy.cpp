/*
 * Carries a nation's contracts from offer to end. An offer locks the receiver, makes the sender a
 * member and posts a message; accepting makes the receiver a member too, and cancelling takes a
 * member out again. The contract's own hooks (OnSend, OnAccept, OnRefuse, OnCancel) add what is
 * special to its kind. Since answers change the boxes and lists, loops walk copies, and Accept and
 * Refuse test again whether a request is still open. DoNextRound moves all this on by one step,
 * the unit in which locks are measured.
 */
#include "rules/diplomacy/Diplomacy.h"

#include <algorithm>

#include "ai/AIDiplomacy.h"
#include "ai/AIMain.h"
#include "base/Lists.h"
#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/ContractPeace.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float AggressivenessDecay = 1;

// A list to walk while answering, which changes the boxes. Whatever is withdrawn meanwhile no longer awaits
// an answer.
template <typename Predicate>
std::vector<Diplomacy::Message> OpenRequests(const std::vector<Diplomacy::Message>& box, Predicate isWanted) {
  std::vector<Diplomacy::Message> requests;
  for (const Diplomacy::Message& message : box) {
    if (message->AwaitsAnswer() && isWanted(*message)) requests.push_back(message);
  }
  return requests;
}

// An invitation into the singleton itself is of the same kind but no rival, as it leads to the
// same contract.
bool IsRival(const DiplomaticMessage& request, const ContractGeneral& singleton) {
  return request.Template->Kind == singleton.Kind() && request.RelatedContract != &singleton;
}

}  // namespace

Diplomacy::Diplomacy(Nation& nation)
    : Aggressiveness(nation.World().Data().TemplateNation.Aggressiveness), nation(nation) {}

std::vector<Diplomacy::Message> Diplomacy::GetOpenRequests() const {
  return OpenRequests(incomingMessages, [](const DiplomaticMessage&) { return true; });
}

Diplomacy::Message Diplomacy::Send(ContractKind kind, Nation& receiver) {
  return Offer(ContractGeneral::Create(nation.World(), kind), receiver);
}

Diplomacy::Message Diplomacy::Send(const PeaceTerms& terms, Nation& receiver) {
  auto peace = std::make_unique<ContractPeace>(nation.World());
  peace->Terms = terms;
  return Offer(nation.World().Contracts().Add(std::move(peace)), receiver);
}

Diplomacy::Message Diplomacy::Offer(ContractGeneral& contract, Nation& receiver) {
  Lock(receiver);
  contract.SetSender(nation);
  contract.AddMember(nation);
  Message offer = Post(MessageKind::Offer, contract, receiver);
  // Comes last because a war's hook declares further wars, and by then this one has its sender,
  // its member and its message.
  contract.OnSend(receiver);
  return offer;
}

// Unlike Offer, this sets no sender, adds no member and runs no OnSend, as the alliance already
// exists.
Diplomacy::Message Diplomacy::Invite(ContractAlliance& alliance, Nation& receiver) {
  Lock(receiver);
  return Post(MessageKind::Invitation, alliance, receiver);
}

void Diplomacy::Accept(DiplomaticMessage& request) {
  if (!request.AwaitsAnswer()) return;
  ContractGeneral& contract = *request.RelatedContract;
  contract.AddMember(nation);
  // Marked before the hook runs: ClearRivalsOf finds the partner by a processed request for the
  // contract, and would miss it if called from a hook while the mark was not set.
  request.AlreadyProcessed = true;
  contract.OnAccept(nation);
  Post(MessageKind::Acceptance, contract, *request.Sender);
  nation.World().History().ContractAccepted(contract);
}

void Diplomacy::Refuse(DiplomaticMessage& request) {
  if (!request.AwaitsAnswer()) return;
  Post(MessageKind::Refusal, *request.RelatedContract, *request.Sender);
  request.AlreadyProcessed = true;
  request.RelatedContract->OnRefuse(nation);
}

void Diplomacy::Cancel(ContractGeneral& contract) {
  // Leaves first, so that the loop below tells only the members that remain.
  contract.RemoveMember(nation);
  for (Nation* member : contract.Members()) Post(MessageKind::Cancellation, contract, *member);
  contract.OnCancel(nation);
}

void Diplomacy::CancelSilent(ContractGeneral& contract) {
  contract.RemoveMember(nation);
  contract.OnCancel(nation);
}

void Diplomacy::UndoSend(const Message& message) {
  const auto isWithdrawn = [&](const DiplomaticMessage& other) { return &other == message.get(); };
  // A popup, or a loop over a copy of the inbox, may still hold the message.
  message->AlreadyProcessed = true;
  message->Receiver->Diplomacy.DropIncomingIf(isWithdrawn);
  DropOutgoingIf(isWithdrawn);
  if (nation.AI().Enabled) nation.AI().Diplomacy().SendQueue.RemoveAll(message->Template->Kind);

  ContractGeneral* contract = message->RelatedContract;
  if (!contract) return;
  contract->RemoveMember(nation);
  if (!contract->IsActive()) {
    contract->Destroy();
  } else if (contract->Initiator == &nation) {
    // The contract goes on without its initiator, so the first member left takes over the role.
    contract->Initiator = contract->Members().front();
  }
}

void Diplomacy::LeaveTheWorld() {
  // An alliance that goes on after an invitation into it was withdrawn must still feel the loss of its
  // member.
  const std::vector<ContractGeneral*> held = currentContracts;
  // A copy, because UndoSend takes entries out of the outbox while this loop runs.
  for (const Message& message : std::vector(outgoingMessages)) UndoSend(message);
  for (ContractGeneral* contract : held) {
    if (contract->IsDestroyed()) continue;
    CancelSilent(*contract);
    // A sole remaining member has no partner any more, so it leaves too, through its own Diplomacy
    // and with its own OnCancel. That empties the contract, which the next line then destroys.
    if (contract->Members().size() == 1) contract->Members().front()->Diplomacy.CancelSilent(*contract);
    if (contract->Members().empty()) contract->Destroy();
  }
}

// Having accepted a contract of which each may hold only one, both sides clear their other requests of its
// kind.
void Diplomacy::ClearRivalsOf(const ContractGeneral& singleton) {
  const auto answered = std::ranges::find_if(incomingMessages, [&](const Message& message) {
    return message->IsRequest() && message->AlreadyProcessed && message->RelatedContract == &singleton;
  });
  // The sender of the request just accepted. Without such a request in the inbox, only this
  // nation's side is cleared.
  Diplomacy* partner = answered == incomingMessages.end() ? nullptr : &(*answered)->Sender->Diplomacy;
  const auto isOfItsKind = [&](const DiplomaticMessage& request) {
    return request.Template->Kind == singleton.Kind();
  };
  // Narrower than isOfItsKind: this nation withdraws every open request of the kind that it sent,
  // but the partner only its offers of other contracts, so its open invitations stay.
  const auto isRivalOffer = [&](const DiplomaticMessage& request) {
    return request.IsOffer() && IsRival(request, singleton);
  };

  RefuseRivalsOf(singleton);
  for (const Message& request : OpenRequests(outgoingMessages, isOfItsKind)) UndoSend(request);
  if (!partner) return;
  for (const Message& offer : OpenRequests(partner->outgoingMessages, isRivalOffer)) partner->UndoSend(offer);
  partner->RefuseRivalsOf(singleton);
}

void Diplomacy::RefuseRivalsOf(const ContractGeneral& singleton) {
  const auto isRival = [&](const DiplomaticMessage& request) { return IsRival(request, singleton); };
  for (const Message& request : OpenRequests(incomingMessages, isRival)) Refuse(*request);
}

void Diplomacy::DoNextRound() {
  CalmDown();
  AcceptUndeniableRequests();
  CountDownContracts();
  ++stepsTaken;
}

// Nobody forgets an aggression while the war that it began goes on.
void Diplomacy::CalmDown() {
  const bool wagesOwnWar = std::ranges::any_of(
      ContractsOf(ContractKind::War),
      [&](const ContractGeneral* war) { return war->IsActive() && war->Initiator == &nation; });
  // A fall of 1 a round takes 2.5 to 1.5, while 0.5 stops at 0 and does not become -0.5.
  if (!wagesOwnWar) Aggressiveness = std::max(Aggressiveness - AggressivenessDecay, 0.0f);
}

void Diplomacy::AcceptUndeniableRequests() {
  const auto isUndeniable = [](const DiplomaticMessage& request) { return request.NotDeniable(); };
  // Accepting one request may settle a later one in this copy; Accept then finds it closed and
  // does nothing.
  for (const Message& request : OpenRequests(incomingMessages, isUndeniable)) Accept(*request);
}

void Diplomacy::CountDownContracts() {
  // Gathered first and cancelled afterwards, so that the list is not changed while it is walked. A
  // contract with a Duration of 1 ends in this step, one with 3 in the third. Only the initiator
  // counts, so a contract between two nations loses one round per step and not two.
  std::vector<ContractGeneral*> expired;
  for (ContractGeneral* contract : ownTimedContracts) {
    if (--contract->Duration <= 0) expired.push_back(contract);
  }
  for (ContractGeneral* contract : expired) Cancel(*contract);
}

void Diplomacy::Lock(const Nation& receiver) {
  // Nations can be added during a game, so the list grows to cover every index given out so far;
  // new entries are 0, which means no lock.
  lockForContracts.resize(nation.World().CountNationsEver());
  // Stores the step at which the lock ends, so nothing has to be counted down. With a setting of
  // 3, a lock set at step 10 is kept as 13, and GetLockDuration gives 3, 2, 1 and then 0.
  lockForContracts[receiver.Index()] = stepsTaken + nation.World().Settings().LockForDiplomaticActions;
}

int Diplomacy::GetLockDuration(const Nation& receiver) const {
  // An index past the end belongs to a nation that came after the last lock was set, so none can
  // apply to it.
  if (receiver.Index() >= Count(lockForContracts)) return 0;
  return std::max(lockForContracts[receiver.Index()] - stepsTaken, 0);
}

// Writes the aggressiveness alone; locks and the step count that they refer to are not part of
// this element.
void Diplomacy::GetXMLElement(XmlBuilder parent) const {
  parent.AddChild("diplomacy").Float("aggro", Aggressiveness);
}

void Diplomacy::ParseFromXML(const XmlElement& element) {
  Aggressiveness = element.Float("aggro", 0);
}

}  // namespace hexfront
