#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Recycler.h"
#include "base/XmlReader.h"
#include "base/XmlWriter.h"
#include "rules/diplomacy/ContractTemplate.h"
#include "world/Destroyable.h"

namespace hexfront {

class Nation;
class WorldController;

// The base of the seven kinds of contract. An offer and the contract that it becomes are the same object:
// open while its sender is the only member, active with two members or more. The world owns it, and the
// nations' Diplomacy moves it through its life.
class ContractGeneral : public Destroyable {
public:
  virtual ~ContractGeneral();

  // Every kind comes from the recycler, as thousands of contracts begin and end in each round.
  static void* operator new(std::size_t size) { return Recycler::Take(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { Recycler::Give(memory, size); }

  // A contract without members, handed to the world.
  static ContractGeneral& Create(WorldController& world, ContractKind kind);
  // Reads one saved contract into the world and into the lists of its members.
  static void Load(WorldController& world, const XmlElement& element);
  // The send rule of a kind. It does not look at the sender's lock.
  static bool CanBeSent(ContractKind kind, const Nation& sender, const Nation& receiver);

  const ContractTemplate& Template() const { return definition; }
  ContractKind Kind() const { return kind; }
  const std::string& ContractName() const { return definition.ContractName; }

  // In the order of joining.
  const std::vector<Nation*>& Members() const { return members; }
  bool HasMember(const Nation& nation) const;
  bool IsActive() const { return members.size() > 1; }
  bool IsWatched() const { return isWatched; }
  // Whether the player, leading that nation, may end its membership by hand.
  bool MayBeLeftBy(const Nation& nation) const;

  // Takes it out of its members' lists. The register calls this before it frees a contract.
  void Detach();
  // The same for a contract that is not active, with the lists closed up later, by
  // Diplomacy::UnlistLeaving: the nations that must do so are added to that list.
  void DetachLater(std::vector<Nation*>& nationsToCloseUp);

  void GetXMLElement(XmlBuilder parent) const;

  // The sender. Only an alliance that all have left has none.
  Nation* Initiator = nullptr;
  Nation* CanBeCancelledBy = nullptr;
  // These three start with the template's values.
  int Duration;
  float AggroForSender;
  bool NotDeniable;

protected:
  ContractGeneral(WorldController& world, ContractKind kind);

  virtual void OnSend(Nation& /*receiver*/) {}
  virtual void OnAccept(Nation& acceptor);
  virtual void OnCancel(Nation& cancelor);

  WorldController& World() const { return world; }
  // Moves that share of each tradable resource. The national figures are not recomputed.
  static void HandOverResources(Nation& giver, Nation& taker, float share);
  // Sends a contract that the kind has made itself, as Diplomacy::Send does with a new one.
  static void Offer(Nation& sender, ContractGeneral& contract, Nation& receiver);

private:
  friend class ContractRegister;
  friend class Diplomacy;

  void OnRefuse(Nation& refuser);
  void ParseFromXML(const XmlElement& element);
  void SetSender(Nation& sender);
  void AddMember(Nation& nation);
  void RemoveMember(Nation& nation);
  void CountAmongMembers(int change);

  // Where a member's lists held it when the member joined, for the first two members. The lists grow only at
  // their ends and close up when an entry leaves, so the contract can since only have moved towards their
  // fronts, and taking it out searches no further than its place of then.
  struct Places {
    const Nation* member = nullptr;
    std::array<int, 4> at{};
  };
  // The entry of that member, or null when it has none. Asked for no member, a free entry.
  Places* PlacesOf(const Nation* member);

  std::array<Places, 2> places;
  // The register's notes.
  bool isWatched = false;
  bool isSpared = false;
  bool isLeaving = false;
  std::uint64_t number = 0;

  ContractKind kind;
  std::vector<Nation*> members;
  const ContractTemplate& definition;
  WorldController& world;
};

}  // namespace hexfront
