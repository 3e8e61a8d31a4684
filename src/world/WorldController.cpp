/*
 * Holds the objects of one game twice: in owning lists, and in plain pointer lists, the identity
 * register and the holdings of each nation, which serve lookups. Whatever creates or removes an
 * object must keep all of these in step. Holdings are addressed by Nation::Index, so a deleted
 * nation keeps its object and its entry, and no index is ever reused. Provinces change hands
 * through HandOver, which updates the sets and the province together.
 */
#include "world/WorldController.h"

#include <algorithm>

#include "ai/orders/StrategicManager.h"
#include "base/Lists.h"
#include "base/Numbers.h"
#include "rules/diplomacy/ContractGeneral.h"
#include "rules/diplomacy/RelationController.h"
#include "rules/economy/MarketController.h"
#include "rules/military/Battle.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "rules/military/Pathfinder.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/round/NationDeletion.h"
#include "world/round/RoundDriver.h"

namespace hexfront {

// The controllers get a world that is still being built. They are made in the order of their
// declaration, so a constructor must not use a controller that comes after it. The data is kept by
// reference and must outlive the world.
WorldController::WorldController(const GameData& data, std::uint64_t seed)
    : data(data),
      random(seed),
      military(std::make_unique<MilitaryController>(*this)),
      market(std::make_unique<MarketController>(*this)),
      relations(std::make_unique<RelationController>(*this)),
      pathfinder(std::make_unique<hexfront::Pathfinder>(*this)),
      player(std::make_unique<hexfront::Player>(*this)) {}

// The body runs before any member is destroyed, so nations, provinces and corps still exist while
// the references expire. It stands here because the header only declares the controller types, and
// their owners need the full ones.
WorldController::~WorldController() {
  ExpireRefs();
}

const WorldSettings& WorldController::Settings() const {
  return data.Settings;
}

RoundOutcome WorldController::DoNextRound() {
  const RoundOutcome outcome = ComputeRound(*this);
  // Comes after ComputeRound has returned, when none of its loops can still be standing on an
  // object that is freed here.
  RemoveDestroyed();
  return outcome;
}

bool WorldController::IsAutosaveDue() const {
  constexpr int RoundsBetweenAutosaves = 20;
  // Round 0 would pass the remainder test too, so it is excluded; rounds 20, 40 and 60 are due.
  return Round > 0 && Round % RoundsBetweenAutosaves == 0;
}

void WorldController::CreateInfoMessage(std::string content, bool hideIfPlayerIsRelated, bool showAsNewsItem,
                                        std::vector<Nation*> related) {
  InfoMessages.push_back({std::move(content), std::move(related), hideIfPlayerIsRelated, showAsNewsItem});
}

void WorldController::RemoveDestroyed() {
  contracts.RemoveDestroyed();
  // Goes through allNations, not nations, so that the aims of deleted nations are freed as well.
  for (const auto& nation : allNations) nation->Aims.RemoveDestroyed();
  player->StrategicManager().RemoveDestroyed();
}

// Only checks the identity and does not reserve it. It counts as taken once a Create method has
// registered the object, so create each object before reading the next identity.
std::string WorldController::ReadIdentity(const XmlElement& element) const {
  std::string uid = element.Text("uid");
  if (uid.empty() || identities.IsTaken(uid)) element.Fail("its identity is empty or used twice");
  return uid;
}

std::string WorldController::SavedOrNew(std::string uid) {
  return uid.empty() ? identities.NextFree() : std::move(uid);
}

Nation& WorldController::CreateNation(std::string uid) {
  // The entry must exist as soon as the nation has its index. The third nation gets index 2, the
  // count before it is added, and finds its holdings at position 2. A deque keeps references to
  // older entries valid while it grows at the end.
  holdings.emplace_back();
  auto created = std::make_unique<Nation>(*this, CountNationsEver(), SavedOrNew(std::move(uid)));
  Nation& nation = *allNations.emplace_back(std::move(created));
  identities.Add(nation.UID(), &nation);
  nations.push_back(&nation);
  // Drawn for a nation with a saved identity too, so each creation moves the world's random source
  // on.
  nation.Flag = random.Pick(data.FlagSprites);
  return nation;
}

// DissolveNation comes first, while the nation still counts as living and is still listed.
// Afterwards only the lists change: the object stays in allNations, so pointers to it remain
// valid, and its identity stays taken.
void WorldController::DeleteNation(Nation& toDelete) {
  DissolveNation(toDelete);
  toDelete.living = false;
  RemoveFirst(nations, &toDelete);
  deletedNations.push_back(&toDelete);
  player->RemoveNationFromAutoAccept(toDelete);
}

Nation* WorldController::GetNationByUID(const std::string& uid) const {
  // Deleted nations are still registered, hence the second test.
  Nation* nation = identities.Find<Nation>(uid);
  return nation && nation->IsLiving() ? nation : nullptr;
}

Province& WorldController::CreateProvince(std::string uid) {
  Province& province =
      *allProvinces.emplace_back(std::make_unique<Province>(*this, SavedOrNew(std::move(uid))));
  identities.Add(province.UID(), &province);
  // Taken before the province is added, so that provinces[index] is the province itself.
  province.index = Count(provinces);
  provinces.push_back(&province);
  return province;
}

// Every pointer list is cleared before the last line frees the provinces. The identities go before
// that too, since their removal reads the UID of each province. Afterwards the pointers in
// toDelete lead nowhere.
void WorldController::DeleteProvince(const OrderedSet<Province*>& toDelete) {
  const auto mustGo = [&](Province* province) { return toDelete.Contains(province); };
  for (Holdings& held : holdings) {
    held.Controlled.RemoveIf(mustGo);
    held.Owned.RemoveIf(mustGo);
  }
  std::erase_if(provinces, mustGo);
  std::erase_if(allWaters, mustGo);
  for (int index = 0; index < Count(provinces); ++index) {
    provinces[index]->Neighbours.RemoveIf(mustGo);
    // Closes the gaps: if the province at index 1 of four goes, those at 2 and 3 become 1 and 2.
    provinces[index]->index = index;
  }
  for (const Province* province : toDelete) identities.Remove(province->UID());
  std::erase_if(allProvinces, [&](const auto& province) { return mustGo(province.get()); });
}

void WorldController::SaveWaterProvinces() {
  allWaters = provinces;
  std::erase_if(allWaters, [](const Province* province) { return !province->IsWater(); });
}

Province* WorldController::GetProvinceByUID(const std::string& uid) const {
  return identities.Find<Province>(uid);
}

void WorldController::SetProvinceOwner(Province& province, Nation* owner, bool markWorldAsDirty) {
  HandOver(province, province.ownedBy, owner, &Holdings::Owned, markWorldAsDirty);
  // The map hears of the assignment even if the owner stays the same, and only after the sets are
  // up to date.
  map->OwnerAssigned(province);
}

void WorldController::SetProvinceController(Province& province, Nation* controller, bool markWorldAsDirty) {
  HandOver(province, province.controlledBy, controller, &Holdings::Controlled, markWorldAsDirty);
}

// A province that is given to its present holder still moves to the back of that nation's set, whose order
// decides where goods are taken from first.
void WorldController::HandOver(Province& province, Nation*& holder, Nation* newHolder,
                               OrderedSet<Province*> Holdings::*set, bool markWorldAsDirty) {
  if (holder == newHolder) {
    if (holder) (holdings[holder->Index()].*set).MoveToBack(&province);
    return;
  }
  // The holder is the province's own field, passed by reference. It still names the old nation
  // here, so it may be overwritten only after the removal. Null on either side means nobody, and
  // that side's set is skipped.
  if (holder) (holdings[holder->Index()].*set).Remove(&province);
  if (newHolder) (holdings[newHolder->Index()].*set).Add(&province);
  holder = newHolder;
  if (markWorldAsDirty) MarkWorldAsDirty();
}

const OrderedSet<Province*>& WorldController::GetOwnedProvinces_Internal(const Nation& nation) const {
  return holdings[nation.Index()].Owned;
}

const OrderedSet<Province*>& WorldController::GetControlledProvinces_Internal(const Nation& nation) const {
  return holdings[nation.Index()].Controlled;
}

std::vector<Province*> WorldController::GetOwnedProvinces(const Nation& nation) const {
  return GetOwnedProvinces_Internal(nation).Items();
}

// Starts from the controlled set, so the result follows the order in which control was gained, not
// ownership.
std::vector<Province*> WorldController::GetOwnedAndControlledProvinces(const Nation& nation) const {
  std::vector<Province*> held = GetControlledProvinces_Internal(nation).Items();
  std::erase_if(held, [&](const Province* province) { return province->OwnedBy() != &nation; });
  return held;
}

int WorldController::CountOwnedProvinces(const Nation& nation) const {
  return Count(GetOwnedProvinces_Internal(nation));
}

int WorldController::CountOwnedAndControlledProvinces(const Nation& nation) const {
  return static_cast<int>(
      std::ranges::count(GetControlledProvinces_Internal(nation), &nation, &Province::OwnedBy));
}

// The province nearest to the middle of the rectangle around the nation's free land.
Province* WorldController::GetCentralProvince(const Nation& nation) const {
  const std::vector<Province*> held = GetOwnedAndControlledProvinces(nation);
  if (held.empty()) return nullptr;

  Vec2 lowest = held.front()->Position;
  Vec2 highest = lowest;
  for (const Province* province : held) {
    lowest = {std::min(lowest.x, province->Position.x), std::min(lowest.y, province->Position.y)};
    highest = {std::max(highest.x, province->Position.x), std::max(highest.y, province->Position.y)};
  }
  // For provinces at x = 0, 2 and 10 on one line the centre is 5, not the average 4, and the
  // province at 2 is chosen.
  const Vec2 centre = (lowest + highest) * 0.5f;
  // The list is not empty here, as the search requires. Of equally near provinces the first in the
  // list wins, which keeps the choice repeatable.
  return std::ranges::min(held, {},
                          [&](const Province* province) { return Distance(province->Position, centre); });
}

Corps& WorldController::CreateCorps(Nation& owner, Province& place, std::string uid) {
  Corps& corps = *corpsList.emplace_back(std::make_unique<Corps>(owner, place, SavedOrNew(std::move(uid))));
  identities.Add(corps.UID(), &corps);
  holdings[owner.Index()].CorpsList.push_back(&corps);
  return corps;
}

// The corps must belong to this world. Its UID and owner are read first, because erasing it from
// the owning list destroys it and ends the reference passed in.
void WorldController::RemoveCorps(Corps& corps) {
  identities.Remove(corps.UID());
  RemoveFirst(holdings[corps.OwnedBy().Index()].CorpsList, &corps);
  corpsList.erase(std::ranges::find(corpsList, &corps, &std::unique_ptr<Corps>::get));
}

const std::vector<Corps*>& WorldController::GetCorpsOf_Internal(const Nation& nation) const {
  return holdings[nation.Index()].CorpsList;
}

std::vector<Division*> WorldController::GetDivisionsOf(const Nation& nation) const {
  std::vector<Division*> divisions;
  for (const Corps* corps : GetCorpsOf_Internal(nation)) {
    for (const auto& division : corps->Divisions) divisions.push_back(division.get());
  }
  return divisions;
}

int WorldController::CountDivisionsOf(const Nation& nation) const {
  int count = 0;
  for (const Corps* corps : GetCorpsOf_Internal(nation)) count += Count(corps->Divisions);
  return count;
}

int WorldController::GetTotalArmyOrg(const Nation& nation) const {
  int total = 0;
  // Each corps is truncated before it is added: 10.7 and 20.6 give 30, not 31.
  for (const Corps* corps : GetCorpsOf_Internal(nation)) total += TruncateToInt(corps->GetOrg());
  return total;
}

Corps* WorldController::GetCorpsByUID(const std::string& uid) const {
  return identities.Find<Corps>(uid);
}

// Null if no template has that name. Otherwise the pointer leads into the game data and not into
// the world.
const ContractTemplate* WorldController::GetContractTemplate(std::string_view name) const {
  const auto found = std::ranges::find(data.Contracts, name, &ContractTemplate::ContractName);
  return found == data.Contracts.end() ? nullptr : &*found;
}

void WorldController::GetXMLElement(XmlBuilder parent) const {
  parent.AddChild("world")
      .Int("width", Width)
      .Int("height", Height)
      .Int("round", Round)
      .Bool("worldEffect", WorldEffect);
}

void WorldController::ParseFromXML(const XmlElement& element) {
  Width = element.Int("width", 1, LargestSide);
  Height = element.Int("height", 1, LargestSide);
  Round = element.Int("round", 0, LastRound);
  WorldEffect = element.Bool("worldEffect");
}

}  // namespace hexfront
