#pragma once

#include "base/Ref.h"
#include "rules/diplomacy/ContractTemplate.h"

namespace hexfront {

class ContractGeneral;
class Nation;

enum class MessageKind { Offer, Invitation, Acceptance, Refusal, Cancellation };

// One offer, invitation, reply or notice, shared by the sender's outbox and the receiver's inbox. It can
// outlive its contract, so it knows the contract's template by itself.
struct DiplomaticMessage {
  bool IsOffer() const { return Kind == MessageKind::Offer; }
  bool IsInvitation() const { return Kind == MessageKind::Invitation; }
  bool Accepted() const { return Kind == MessageKind::Acceptance; }
  bool Declined() const { return Kind == MessageKind::Refusal; }
  bool Canceled() const { return Kind == MessageKind::Cancellation; }
  // An offer or an invitation, whether answered or not.
  bool IsRequest() const { return IsOffer() || IsInvitation(); }
  // A request that can still be accepted or refused.
  bool AwaitsAnswer() const;
  // Its contract takes effect without an answer. Unlike the template, this knows about annexations.
  bool NotDeniable() const;

  MessageKind Kind{};
  Ref<ContractGeneral> RelatedContract;
  // These three are never empty.
  const ContractTemplate* Template = nullptr;
  Nation* Sender = nullptr;
  Nation* Receiver = nullptr;
  bool AlreadyProcessed = false;
};

}  // namespace hexfront
