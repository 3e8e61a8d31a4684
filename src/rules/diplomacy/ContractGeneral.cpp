/*
 * Carries what all kinds of contract share: creation, the send rule, membership, effects on
 * relations, and saving. Create hands a new contract to the register, after which SetSender and
 * AddMember fill it. The second member makes it active, and each change of membership must keep
 * the nations' lists and their counts of active contracts in step. The handlers for accepting,
 * refusing and cancelling then apply the template's figures to the nations' relations.
 */
#include "rules/diplomacy/ContractGeneral.h"

#include <algorithm>
#include <initializer_list>

#include "base/Lists.h"
#include "base/Text.h"
#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/ContractGift.h"
#include "rules/diplomacy/ContractNonAggression.h"
#include "rules/diplomacy/ContractPeace.h"
#include "rules/diplomacy/ContractTradeEmbargo.h"
#include "rules/diplomacy/ContractWar.h"
#include "rules/diplomacy/ContractWarning.h"
#include "rules/diplomacy/RelationController.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// With no default case, a compiler can warn about a kind that is left out. Peace is made below the
// switch so that each path returns a contract.
std::unique_ptr<ContractGeneral> Make(WorldController& world, ContractKind kind) {
  switch (kind) {
    case ContractKind::War: return std::make_unique<ContractWar>(world);
    case ContractKind::Alliance: return std::make_unique<ContractAlliance>(world);
    case ContractKind::TradeEmbargo: return std::make_unique<ContractTradeEmbargo>(world);
    case ContractKind::NonAggression: return std::make_unique<ContractNonAggression>(world);
    case ContractKind::Warning: return std::make_unique<ContractWarning>(world);
    case ContractKind::Gift: return std::make_unique<ContractGift>(world);
    case ContractKind::Peace: break;
  }
  return std::make_unique<ContractPeace>(world);
}

Nation& ReadNation(const WorldController& world, const XmlElement& element, const char* attribute) {
  Nation* nation = world.GetNationByUID(element.Text(attribute));
  // The dereference below relies on Fail not returning.
  if (!nation) element.Fail("the contract names a nation that does not exist");
  return *nation;
}

}  // namespace

// Duration, AggroForSender and NotDeniable are copies, since a contract may change its own, as
// ContractPeace does when it is sent. The definition is a reference to the shared template, which
// must outlive the contract.
ContractGeneral::ContractGeneral(WorldController& world, ContractKind kind)
    : Duration(world.Data().Template(kind).Duration),
      AggroForSender(world.Data().Template(kind).AggroForSender),
      NotDeniable(world.Data().Template(kind).NotDeniable),
      kind(kind),
      members(world.Contracts().TakeMemberList()),
      definition(world.Data().Template(kind)),
      world(world) {
  members.reserve(2);
}

// Thousands of contracts end in each round, and their lists of members go to those that begin.
ContractGeneral::~ContractGeneral() {
  world.Contracts().GiveMemberList(std::move(members));
}

ContractGeneral& ContractGeneral::Create(WorldController& world, ContractKind kind) {
  return world.Contracts().Add(Make(world, kind));
}

bool ContractGeneral::CanBeSent(ContractKind kind, const Nation& sender, const Nation& receiver) {
  using enum ContractKind;
  const Diplomacy& ours = sender.Diplomacy;
  const Diplomacy& theirs = receiver.Diplomacy;
  // The kinds active between the two, and those that the sender has offered the receiver.
  const unsigned active = ours.ActiveKindsWith(receiver);
  // One bit for each kind, so a single AND tests several kinds at once. Only offers from the
  // sender count here; the receiver may have made the same offer the other way.
  const unsigned activeOrOffered = active | ours.OfferedKindsTo(receiver);
  const auto noneActiveOrOffered = [&](std::initializer_list<ContractKind> kinds) {
    unsigned ruledOut = 0;
    for (const ContractKind other : kinds) ruledOut |= Diplomacy::KindBit(other);
    return (activeOrOffered & ruledOut) == 0;
  };
  // Unlike the masks, this looks at contracts with any nation, not just those between the two.
  const auto neitherHolds = [&](ContractKind other) {
    return !ours.HasActive(other) && !theirs.HasActive(other);
  };

  // A singleton kind is ruled out as soon as either nation has one active, whoever the partner is.
  if (sender.World().Data().Template(kind).Singleton && !neitherHolds(kind)) return false;
  switch (kind) {
    case War: return noneActiveOrOffered({War, Alliance, NonAggression, Peace});
    case Alliance: return neitherHolds(Alliance) && neitherHolds(War) && noneActiveOrOffered({Alliance, War});
    case TradeEmbargo:
    case NonAggression:
    case Warning: return noneActiveOrOffered({kind, Alliance, War});
    case Gift: return noneActiveOrOffered({Gift, War});
    case Peace: break;
  }
  // Peace ends up here. It needs an active war between the two and no peace offer from this sender
  // still open. An offer from the other side is no obstacle, so two can cross; ContractPeace deals
  // with that on acceptance.
  return (active & Diplomacy::KindBit(War)) != 0 && !ours.HasSentOffer(Peace, receiver);
}

bool ContractGeneral::HasMember(const Nation& nation) const {
  return Contains(members, &nation);
}

bool ContractGeneral::MayBeLeftBy(const Nation& nation) const {
  // For kinds that only the sender may cancel, this depends on SetSender having noted the sender.
  return HasMember(nation) && definition.CanBeCancelled &&
         (!definition.CanBeCancelledBySenderOnly || CanBeCancelledBy == &nation);
}

void ContractGeneral::OnAccept(Nation& acceptor) {
  // Uses the contract's own figure, not the template's, so that what a kind added while sending is
  // charged as well.
  Initiator->Diplomacy.Aggressiveness += AggroForSender;
  world.Relations().AddRelation(*Initiator, acceptor, definition.RelationPlusWhenAccept);
  if (definition.Singleton) acceptor.Diplomacy.ClearRivalsOf(*this);
}

void ContractGeneral::OnRefuse(Nation& refuser) {
  world.Relations().AddRelation(*Initiator, refuser, definition.RelationPlusWhenRefuse);
}

void ContractGeneral::OnCancel(Nation& cancelor) {
  for (const Nation* member : members) {
    world.Relations().AddRelation(cancelor, *member, definition.RelationPlusWhenCancel);
  }
}

void ContractGeneral::HandOverResources(Nation& giver, Nation& taker, float share) {
  for (const ResourceKind resource : TradableResources) {
    // Fixed before either stock changes, so that both sides move by the same amount.
    const float amount = giver.GetResource(resource).Amount * share;
    giver.ReduceResource(resource, amount);
    taker.IncreaseResource(resource, amount);
  }
}

void ContractGeneral::Offer(Nation& sender, ContractGeneral& contract, Nation& receiver) {
  sender.Diplomacy.Offer(contract, receiver);
}

void ContractGeneral::SetSender(Nation& sender) {
  Initiator = &sender;
  if (definition.CanBeCancelledBySenderOnly) CanBeCancelledBy = &sender;
}

// Only this and RemoveMember change the members, so a nation lists a contract exactly while it is a member.
void ContractGeneral::AddMember(Nation& nation) {
  // Keeps a nation from being listed or counted twice.
  if (HasMember(nation)) return;
  // The counts cover pairs of members, so the old set is taken out and the new one put in. When
  // the second member joins, the first call does nothing, as the contract is not active yet, and
  // the second adds 1 to four pairs. A third member takes out those four and adds nine.
  CountAmongMembers(-1);
  members.push_back(&nation);
  CountAmongMembers(+1);
  nation.Diplomacy.List(*this);
}

void ContractGeneral::RemoveMember(Nation& nation) {
  if (!HasMember(nation)) return;
  CountAmongMembers(-1);
  RemoveFirst(members, &nation);
  CountAmongMembers(+1);
  nation.Diplomacy.Unlist(*this);
  // One member or none is left, so the register is told to watch the contract.
  if (!IsActive()) world.Contracts().Watch(*this);
}

ContractGeneral::Places* ContractGeneral::PlacesOf(const Nation* member) {
  const auto kept = std::ranges::find(places, member, &Places::member);
  return kept == places.end() ? nullptr : &*kept;
}

// Goes over ordered pairs, and a member is paired with itself too: two members make four pairs.
// Must be called both before and after a change of members, or the counts drift from the lists.
void ContractGeneral::CountAmongMembers(int change) {
  if (!IsActive()) return;
  for (Nation* member : members) {
    for (const Nation* other : members) member->Diplomacy.CountActiveWith(*other, kind, change);
  }
}

// Each removal shortens the list, so the last member is fetched anew each time instead of
// iterating over a list that changes.
void ContractGeneral::Detach() {
  while (!members.empty()) RemoveMember(*members.back());
}

// Without partners, the counts of active contracts and the register's watch are as they will stay.
void ContractGeneral::DetachLater(std::vector<Nation*>& nationsToCloseUp) {
  isLeaving = true;
  for (Nation* member : members) {
    if (member->Diplomacy.NoteLeaving(*this)) nationsToCloseUp.push_back(member);
  }
  // Emptied at once, while the nations' lists wait for UnlistLeaving. Until then a nation can
  // still list a contract that no longer has it as a member.
  members.clear();
}

// Needs an initiator, so an alliance that all have left cannot be written. Members are written in
// the order of joining, which loading restores.
void ContractGeneral::GetXMLElement(XmlBuilder parent) const {
  XmlBuilder list = parent.AddChild("contract")
                        .Text("name", ToElementName(ContractName()))
                        .Text("initiator", Initiator->UID())
                        .Int("duration", Duration)
                        .AddChild("members");
  for (const Nation* member : members) list.AddChild("nation").Text("uid", member->UID());
}

void ContractGeneral::Load(WorldController& world, const XmlElement& element) {
  const ContractTemplate* found = world.GetContractTemplate(FromElementName(element.Text("name")));
  if (!found) element.Fail("there is no such kind of contract");
  Create(world, found->Kind).ParseFromXML(element);
}

// Fills the contract without calling the handlers, so loading does not change aggressiveness or
// relations a second time. The saved duration replaces the template's.
void ContractGeneral::ParseFromXML(const XmlElement& element) {
  SetSender(ReadNation(world, element, "initiator"));
  Duration = element.Int("duration");
  for (const XmlElement& member : element.Child("members").Children("nation")) {
    AddMember(ReadNation(world, member, "uid"));
  }
  // AddMember ignores repeats, so an element that names the same nation twice has one member and
  // fails here.
  if (!IsActive() || !HasMember(*Initiator)) {
    element.Fail("a contract needs its initiator and a second member");
  }
  if (kind != ContractKind::Alliance && members.size() > 2) {
    element.Fail("only an alliance has more than two members");
  }
}

}  // namespace hexfront
