/*
 * Compares the links, lists and indexes of a world with what a plain scan of its objects gives,
 * and throws at the first mismatch. CheckInvariants walks provinces, nations, corps, battles,
 * contracts and the market, and ends with the path finder; CheckFinishedRound runs all that first
 * and adds what holds only after a round's clean-up. A link kept at both ends is tested from both,
 * often in two different functions, since a scan from one end cannot see a stale entry at the
 * other. Subject puts the object's name in front of the fault.
 */
#include "world/Invariants.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "ai/AIMain.h"
#include "base/Error.h"
#include "base/Lists.h"
#include "rules/diplomacy/ContractGeneral.h"
#include "rules/diplomacy/DiplomaticMessage.h"
#include "rules/diplomacy/RelationController.h"
#include "rules/economy/MarketController.h"
#include "rules/military/Battle.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "rules/military/Pathfinder.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Names the object that a group of checks is about.
class Subject {
public:
  Subject(const char* kind, std::string_view name) : kind(kind), name(name) {}

  void Require(bool holds, const char* fault) const {
    if (!holds) throw Error("{} {}: {}", kind, name, fault);
  }

private:
  const char* kind;
  // A view and not a copy, so the text it was made from has to outlive the last Require.
  std::string_view name;
};

// Zero passes. Infinity would pass the comparison with zero, so it takes the test for a finite
// number to reject it.
bool IsStock(float amount) {
  return std::isfinite(amount) && amount >= 0;
}

bool IsNoneOrLiving(const Nation* nation) {
  return !nation || nation->IsLiving();
}

void CheckProvince(const WorldController& world, Province& province) {
  const Subject it("province", province.UID());
  const Nation* owner = province.OwnedBy();
  const Nation* controller = province.ControlledBy();
  it.Require(world.Provinces()[province.Index()] == &province, "its index is wrong");
  it.Require(world.GetProvinceByUID(province.UID()) == &province, "its identity does not find it");
  it.Require(IsNoneOrLiving(owner) && IsNoneOrLiving(controller), "a deleted nation holds it");
  it.Require(!province.IsWater() || (!owner && !controller), "water is held by a nation");
  // Tests the way from the province to its nation's set. CheckNation tests the way back, and only
  // both together prove that the sets hold exactly the right provinces.
  it.Require(!owner || world.GetOwnedProvinces_Internal(*owner).Contains(&province),
             "its owner does not list it");
  it.Require(!controller || world.GetControlledProvinces_Internal(*controller).Contains(&province),
             "its controller does not list it");

  // A beach is land with at least one water neighbour, so a water province must not carry the mark
  // even when it borders more water.
  const bool touchesWater = std::ranges::any_of(province.Neighbours, &Province::IsWater);
  it.Require(province.IsBeach() == (touchesWater && !province.IsWater()), "its beach mark is wrong");
  for (const Province* neighbour : province.Neighbours) {
    it.Require(neighbour != &province && neighbour->Neighbours.Contains(&province), "a border is one-sided");
  }
  for (const Resource& resource : province.AllResources) {
    // Production may not be negative here, while CheckNation allows it for the national figures,
    // which have running costs taken off.
    it.Require(IsStock(resource.Amount) && IsStock(resource.ProductionPerRound),
               "a stock is negative or not a number");
  }
  for (const Corps* corps : province.GetCorps()) {
    it.Require(&corps->GetPlace() == &province, "it lists a corps that stands elsewhere");
  }
}

void CheckCorps(const WorldController& world, const Corps& corps) {
  const Subject it("corps", corps.UID());
  it.Require(world.GetCorpsByUID(corps.UID()) == &corps, "its identity does not find it");
  it.Require(corps.OwnedBy().IsLiving(), "its nation is deleted");
  it.Require(std::ranges::count(corps.GetPlace().GetCorps(), &corps) == 1,
             "its province does not list it once");
  it.Require(corps.OldPlace, "it has no previous province");
  it.Require(!corps.Divisions.empty(), "it has no division");
  for (const auto& division : corps.Divisions) {
    it.Require(division->GetCorps() == &corps && &division->OwnedBy() == &corps.OwnedBy(),
               "a division belongs elsewhere");
    it.Require(IsStock(division->Organisation) && division->MaxOrganisation > 0,
               "a division's organisation is impossible");
  }
  for (const Battle* battle : corps.InBattles) {
    const auto& battles = world.Military().Battles();
    // Whether the battle still exists is settled by comparing addresses alone. The next check
    // reads the battle, so it must come after this one.
    it.Require(std::ranges::count(battles, battle, &std::unique_ptr<Battle>::get) == 1,
               "it is in a battle that is over");
    it.Require(Contains(battle->Attackers(), &corps) || Contains(battle->Defenders(), &corps),
               "it is in a battle that does not list it");
  }
}

void CheckBattle(const Battle& battle) {
  for (const auto* side : {&battle.Attackers(), &battle.Defenders()}) {
    for (const Corps* corps : *side) {
      Subject("corps", corps->UID())
          .Require(Contains(corps->InBattles, &battle), "a battle lists it unasked");
    }
  }
}

// Sorts the corps into one list for each nation and compares these with the world's own lists.
// Order counts, so a nation's list must follow the order of CorpsList.
void CheckCorpsByNation(const WorldController& world) {
  // Sized by the nations that ever lived, because Index also numbers the defeated ones.
  std::vector<std::vector<Corps*>> scanned(world.CountNationsEver());
  for (const auto& corps : world.CorpsList()) scanned[corps->OwnedBy().Index()].push_back(corps.get());
  for (const auto* nations : {&world.Nations(), &world.DeletedNations()}) {
    for (const Nation* nation : *nations) {
      Subject("nation", nation->UID())
          .Require(world.GetCorpsOf_Internal(*nation) == scanned[nation->Index()],
                   "its list of corps is wrong");
    }
  }
}

void CheckNation(const WorldController& world, const Nation& nation) {
  const Subject it("nation", nation.UID());
  it.Require(nation.IsLiving() && world.GetNationByUID(nation.UID()) == &nation,
             "its identity does not find it");
  for (const Province* province : world.GetOwnedProvinces_Internal(nation)) {
    it.Require(province->OwnedBy() == &nation, "it lists a province that it does not own");
  }
  for (const Province* province : world.GetControlledProvinces_Internal(nation)) {
    it.Require(province->ControlledBy() == &nation, "it lists a province that it does not control");
  }
  for (const ResourceKind kind : NationalResources) {
    const Resource& resource = nation.GetResource(kind);
    // Only the stock must not be negative: running costs can exceed what the provinces produce,
    // and the production figure then drops below zero.
    it.Require(IsStock(resource.Amount) && std::isfinite(resource.ProductionPerRound),
               "a national figure is impossible");
  }
  it.Require(nation.AI().CachesAreSound(), "its analysis of the map is stale");
  it.Require(nation.ICBMs >= 0, "it has fewer missiles than none");
  it.Require(IsStock(nation.Diplomacy.Aggressiveness), "its aggressiveness is impossible");
  // The nation meets itself in this loop, so its relation to itself has to be in range too.
  for (const Nation* other : world.Nations()) {
    it.Require(std::abs(world.Relations().GetRelation(nation, *other)) <= RelationController::BestRelation,
               "a relation is out of range");
  }
}

// One mark for each kind of contract and each nation.
class Partners {
public:
  // The entries start out false. Deleted nations keep their Index, so the table needs room for
  // them too.
  explicit Partners(const WorldController& world) : marks(world.CountNationsEver()) {}

  void Add(ContractKind kind, const Nation& nation) { marks[nation.Index()][static_cast<int>(kind)] = true; }
  // Marks every member, the nation under test included. Its index therefore has to report it as a
  // partner of itself.
  void AddMembers(const ContractGeneral& contract) {
    for (const Nation* member : contract.Members()) Add(contract.Kind(), *member);
  }
  bool Has(ContractKind kind, const Nation& nation) const {
    return marks[nation.Index()][static_cast<int>(kind)];
  }

private:
  std::vector<std::array<bool, ContractKindCount>> marks;
};

// Builds three tables from the nation's contracts and messages, then holds the answers of its
// indexes against them. Suppose nation 2 sends nation 5 a request about a contract of the same
// kind whose members are 2 and 3: pending then marks 2, 3 and 5, while sent marks only 5 when 2 is
// checked and nothing when 5 is.
void CheckDiplomacyIndexes(const WorldController& world, const Nation& nation) {
  const Diplomacy& diplomacy = nation.Diplomacy;
  Partners active(world);
  for (const ContractGeneral* contract : diplomacy.CurrentContracts()) {
    if (contract->IsActive() && contract->HasMember(nation)) active.AddMembers(*contract);
  }
  Partners pending(world);
  Partners sent(world);
  for (const auto* box : {&diplomacy.IncomingMessages(), &diplomacy.OutgoingMessages()}) {
    for (const auto& message : *box) {
      // Counted before the next line can skip the message, because a request without a related
      // contract is still an offer sent.
      if (message->IsRequest() && message->Sender == &nation)
        sent.Add(message->Template->Kind, *message->Receiver);
      if (!message->IsRequest() || !message->RelatedContract.Get()) continue;
      pending.AddMembers(*message->RelatedContract);
      // Sender and receiver are marked on their own, so that they count even when they are not
      // members of the contract.
      pending.Add(message->Template->Kind, *message->Sender);
      pending.Add(message->Template->Kind, *message->Receiver);
    }
  }

  const Subject it("nation", nation.UID());
  for (int number = 0; number < ContractKindCount; ++number) {
    const auto kind = static_cast<ContractKind>(number);
    for (const Nation* other : world.Nations()) {
      it.Require(diplomacy.HasActive(kind, nation, *other) == active.Has(kind, *other),
                 "its index of contracts is wrong");
      it.Require(diplomacy.HasPending(kind, nation, *other) == pending.Has(kind, *other),
                 "its index of offers is wrong");
      it.Require(diplomacy.HasSentOffer(kind, *other) == sent.Has(kind, *other),
                 "its count of the offers it sent is wrong");
    }
  }
}

void CheckContracts(const WorldController& world) {
  // Filled from the world's contracts so that the second loop can recognise a pointer to one that
  // is gone by its address.
  std::unordered_set<const ContractGeneral*> existing;
  for (const auto& contract : world.GetAllContracts()) {
    existing.insert(contract.get());
    const Subject it("contract", contract->ContractName());
    it.Require(!contract->IsActive() || contract->Initiator, "it is active without an initiator");
    it.Require(contract->IsActive() || contract->IsWatched(), "no sweep would find it");
    for (const Nation* member : contract->Members()) {
      it.Require(member->IsLiving(), "a member is deleted");
      it.Require(Contains(member->Diplomacy.ContractsOf(contract->Kind()), contract.get()),
                 "a member does not list it");
    }
  }
  for (const Nation* nation : world.Nations()) {
    // All pointers of the nation are looked up before CheckDiplomacyIndexes follows them.
    for (const ContractGeneral* contract : nation->Diplomacy.CurrentContracts()) {
      Subject("nation", nation->UID())
          .Require(existing.contains(contract), "it lists a contract that is gone");
    }
    CheckDiplomacyIndexes(world, *nation);
  }
}

void CheckMarket(const WorldController& world) {
  for (const auto& offer : world.Market().Offers()) {
    const Subject it("offer of nation", offer->Seller.UID());
    it.Require(offer->Seller.IsLiving(), "its seller is deleted");
    it.Require(std::isfinite(offer->MaxUnits) && IsStock(offer->CostsPerUnit), "its numbers are impossible");
    it.Require(Contains(world.Market().GetFiltered(offer->Seller, offer->Seller), offer.get()),
               "no search finds it");
  }
}

void CheckNationAfterRound(const WorldController& world, const Nation& nation) {
  const Subject it("nation", nation.UID());
  for (const auto& aim : nation.Aims.Local()) {
    it.Require(!aim->IsDestroyed() && aim->TargetNation.IsLiving(), "it keeps an aim that has ended");
  }
  for (const auto& message : nation.Diplomacy.IncomingMessages()) {
    it.Require(!message->AlreadyProcessed && message->Sender->IsLiving(),
               "its inbox keeps an obsolete message");
  }
  // Money and industry are missing because their figures are no plain sums: money belongs to the
  // nation, and industry adds a base and a bonus.
  for (const ResourceKind kind :
       {ResourceKind::Metal, ResourceKind::Oil, ResourceKind::Material, ResourceKind::Manpower}) {
    float stock = 0;
    for (const Province* province : world.GetControlledProvinces_Internal(nation)) {
      stock += province->GetResource(kind).Amount;
    }
    // Exact equality of floats works because Nation adds up the same provinces in the same order.
    // Summing in another order could round differently.
    it.Require(nation.GetResource(kind).Amount == stock, "a national stock is not the sum of its provinces");
  }
}

}  // namespace

void CheckInvariants(const WorldController& world) {
  for (Province* province : world.Provinces()) CheckProvince(world, *province);
  for (const Nation* nation : world.Nations()) CheckNation(world, *nation);
  CheckCorpsByNation(world);
  for (const auto& corps : world.CorpsList()) CheckCorps(world, *corps);
  for (const auto& battle : world.Military().Battles()) CheckBattle(*battle);
  CheckContracts(world);
  CheckMarket(world);
  Subject("the", "path finder").Require(world.Pathfinder().CachesAreSound(), "its map is stale");
}

void CheckFinishedRound(const WorldController& world) {
  CheckInvariants(world);
  for (const Nation* nation : world.Nations()) CheckNationAfterRound(world, *nation);
  for (const auto& contract : world.GetAllContracts()) {
    // CheckInvariants tolerates a destroyed contract that is still listed; after a finished round
    // none may be left.
    Subject("contract", contract->ContractName())
        .Require(!contract->IsDestroyed(), "it was destroyed but not freed");
  }
}

}  // namespace hexfront
