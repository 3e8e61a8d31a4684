#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/XmlReader.h"
#include "base/XmlWriter.h"
#include "rules/diplomacy/ContractGeneral.h"
#include "rules/diplomacy/DiplomaticMessage.h"

namespace hexfront {

class ContractAlliance;
struct PeaceTerms;

// One nation's side of diplomacy: its contracts, inbox, outbox, locks and aggressiveness, and the protocol by
// which it offers, answers and leaves contracts. The operations test neither locks nor send rules; their
// callers do.
//
// A nation can hold hundreds of contracts and messages, so the queries by kind read indexes, and the lists
// can be changed only from here.
class Diplomacy {
public:
  using Message = std::shared_ptr<DiplomaticMessage>;

  explicit Diplomacy(Nation& nation);

  // The contracts that it is a member of, its own open offers included.
  const std::vector<ContractGeneral*>& CurrentContracts() const { return currentContracts; }
  // Those of them that last until it leaves them: its alliances, and the embargoes that it has imposed.
  const std::vector<ContractGeneral*>& OpenEndedCommitments() const { return openEndedCommitments; }
  // Oldest first.
  const std::vector<Message>& IncomingMessages() const { return incomingMessages; }
  const std::vector<Message>& OutgoingMessages() const { return outgoingMessages; }
  // The requests that await its answer. Answering one can settle others, so ask each again when its turn
  // comes.
  std::vector<Message> GetOpenRequests() const;

  // Both return the offer.
  Message Send(ContractKind kind, Nation& receiver);
  Message Send(const PeaceTerms& terms, Nation& receiver);
  Message Invite(ContractAlliance& alliance, Nation& receiver);
  // Both do nothing unless the request still awaits its answer.
  void Accept(DiplomaticMessage& request);
  void Refuse(DiplomaticMessage& request);
  void Cancel(ContractGeneral& contract);
  void CancelSilent(ContractGeneral& contract);
  // Withdraws a message that this nation sent, and its membership with it. Pass a pointer of your own, not
  // the entry of a box.
  void UndoSend(const Message& message);
  // For a nation that is being deleted: withdraws all that it sent and leaves all its contracts.
  void LeaveTheWorld();
  // Takes messages out of this nation's own inbox or outbox, and leaves the other side's alone.
  void DropIncomingIf(const std::function<bool(const DiplomaticMessage&)>& shouldGo);
  void DropOutgoingIf(const std::function<bool(const DiplomaticMessage&)>& shouldGo);
  // Both at once, for the sweep at the end of the round.
  void DropIf(const std::function<bool(const DiplomaticMessage&)>& shouldGo);

  void DoNextRound();

  // The rounds until it may send that nation anything again.
  int GetLockDuration(const Nation& receiver) const;
  bool CanOfferSomething(const Nation& receiver) const { return GetLockDuration(receiver) == 0; }
  // The contracts of the offers in the outbox.
  std::vector<ContractGeneral*> GetAllSentContracts() const;

  // The queries by kind see only this nation's own contracts and messages. An answered request counts as
  // pending until the messages are dropped at the end of the round.
  bool HasActive(ContractKind kind) const { return (ownActiveKinds & KindBit(kind)) != 0; }
  // These are templates only so that they are compiled where a nation is known in full.
  template <typename N>
  bool HasActive(ContractKind kind, const N& a, const N& b) const {
    if (&a == &nation) return (StandingWith(b).ActiveKinds & KindBit(kind)) != 0;
    if (&b == &nation) return (StandingWith(a).ActiveKinds & KindBit(kind)) != 0;
    return HasActiveAmongOthers(kind, a, b);
  }
  bool HasPending(ContractKind kind, const Nation& a, const Nation& b) const;
  bool HasPendingOrActive(ContractKind kind) const;
  template <typename N>
  bool HasSentOffer(ContractKind kind, const N& receiver) const {
    return (StandingWith(receiver).OfferedKinds & KindBit(kind)) != 0;
  }
  int CountActiveContracts(ContractKind kind) const;

  template <typename Kind>
  bool HasActive() const {
    return HasActive(Kind::Tag);
  }
  template <typename Kind>
  bool HasActive(const Nation& a, const Nation& b) const {
    return HasActive(Kind::Tag, a, b);
  }
  template <typename Kind>
  bool HasPendingOrActive() const {
    return HasPendingOrActive(Kind::Tag);
  }
  template <typename Kind>
  bool HasPendingOrActive(const Nation& a, const Nation& b) const {
    return HasActive(Kind::Tag, a, b) || HasPending(Kind::Tag, a, b);
  }
  template <typename Kind>
  bool HasSentOffer(const Nation& receiver) const {
    return HasSentOffer(Kind::Tag, receiver);
  }
  template <typename Kind>
  int CountActiveContracts() const {
    return CountActiveContracts(Kind::Tag);
  }
  template <typename Kind>
  std::vector<Kind*> GetActiveContracts() const {
    std::vector<Kind*> active;
    for (ContractGeneral* contract : ContractsOf(Kind::Tag)) {
      if (contract->IsActive()) active.push_back(static_cast<Kind*>(contract));
    }
    return active;
  }
  template <typename Kind>
  Kind* GetFirstActiveContract() const {
    for (ContractGeneral* contract : ContractsOf(Kind::Tag)) {
      if (contract->IsActive()) return static_cast<Kind*>(contract);
    }
    return nullptr;
  }
  // The current contracts of one kind, active or not.
  const std::vector<ContractGeneral*>& ContractsOf(ContractKind kind) const {
    return contractsByKind[static_cast<int>(kind)];
  }

  // The kinds, one bit each, of the contracts that it has active with that nation (with itself: all that it
  // has active), and of the offers and invitations that its outbox holds for that nation.
  static constexpr unsigned KindBit(ContractKind kind) { return 1u << static_cast<int>(kind); }
  template <typename N>
  unsigned ActiveKindsWith(const N& other) const {
    return StandingWith(other).ActiveKinds;
  }
  template <typename N>
  unsigned OfferedKindsTo(const N& receiver) const {
    return StandingWith(receiver).OfferedKinds;
  }

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  // Its threat level, never below 0.
  float Aggressiveness = 0;

private:
  friend class ContractGeneral;
  friend class ContractRegister;

  template <typename T>
  using PerKind = std::array<T, ContractKindCount>;

  // With one other nation, a bit for each kind of which it has active contracts with it, and one for each
  // kind of which its outbox holds offers or invitations for it. The queries read only these, so they lie
  // close together; the counts behind them are touched only when they change.
  struct Standing {
    std::uint8_t ActiveKinds = 0;
    std::uint8_t OfferedKinds = 0;
  };
  static_assert(ContractKindCount <= 8, "a bit for each kind of contract");
  struct Counts {
    PerKind<short> Active{};
    PerKind<short> Offered{};
  };

  template <typename Other>
  const Standing& StandingWith(const Other& other) const {
    static constexpr Standing none{};
    const auto index = static_cast<std::size_t>(other.Index());
    return index < standings.size() ? standings[index] : none;
  }
  // Makes room for that nation in both lists.
  int MakeRoomFor(const Nation& other);
  bool HasActiveAmongOthers(ContractKind kind, const Nation& a, const Nation& b) const;
  void CountOffered(const DiplomaticMessage& message, int change);
  bool DropsOutgoing(const DiplomaticMessage& message,
                     const std::function<bool(const DiplomaticMessage&)>& shouldGo);

  Message Offer(ContractGeneral& contract, Nation& receiver);
  Message Post(MessageKind kind, ContractGeneral& contract, Nation& receiver);
  void Lock(const Nation& receiver);
  void ClearRivalsOf(const ContractGeneral& singleton);
  void RefuseRivalsOf(const ContractGeneral& singleton);

  void CalmDown();
  void AcceptUndeniableRequests();
  void CountDownContracts();

  template <typename Visit>
  void ForEachListOf(const ContractGeneral& contract, Visit visit);
  void List(ContractGeneral& contract);
  void Unlist(ContractGeneral& contract);
  // For the sweep, which ends thousands of contracts at once: each list of the nation that holds one of them
  // is closed up once, keeping its order. Tells whether it is the first contract noted.
  bool NoteLeaving(ContractGeneral& contract);
  void UnlistLeaving();
  void CountActiveWith(const Nation& other, ContractKind kind, int change);
  void IndexRequest(const DiplomaticMessage& message);
  void ReindexRequests();
  const std::vector<const DiplomaticMessage*>& RequestsOf(ContractKind kind) const {
    return requestsByKind[static_cast<int>(kind)];
  }

  Nation& nation;
  std::vector<ContractGeneral*> currentContracts;
  std::vector<Message> incomingMessages;
  std::vector<Message> outgoingMessages;

  // A lock is kept as the number of the round step that ends it, by the receiver's index.
  std::vector<int> lockForContracts;
  int stepsTaken = 0;

  PerKind<std::vector<ContractGeneral*>> contractsByKind;
  std::vector<ContractGeneral*> openEndedCommitments;
  // The contracts that it has initiated and counts down.
  std::vector<ContractGeneral*> ownTimedContracts;
  // The offers and invitations in both boxes.
  PerKind<std::vector<const DiplomaticMessage*>> requestsByKind;
  // With each nation, itself included, by that nation's index: how many active contracts it shares with it,
  // and how many of its own offers and invitations of each kind its outbox holds for it; and the bits of
  // both.
  std::vector<Standing> standings;
  std::vector<Counts> counts;
  // The kinds that it has active with anyone, as in its own entry of standings.
  std::uint8_t ownActiveKinds = 0;
  // The lists, one bit each as numbered by ForEachListOf, and the kinds, that hold contracts noted as
  // leaving.
  std::uint8_t listsLeft = 0;
  std::uint8_t kindsLeft = 0;
};

}  // namespace hexfront
