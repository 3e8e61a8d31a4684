/*
 * Runs a corps through its rounds, its crossings between land and sea, its retreat and its saving
 * and loading. In a round it either acts in one of its battles or takes one step along a stored
 * path, which is computed again when the target or the world's stamp has changed. Crossing a coast
 * swaps the divisions' values but carries their share of organisation over. The place is noted
 * before the round acts, so that a step can be taken back.
 */
#include "rules/military/Corps.h"

#include <algorithm>
#include <utility>

#include "base/Lists.h"
#include "base/OrderedMap.h"
#include "base/OrderedSet.h"
#include "base/Text.h"
#include "rules/military/Battle.h"
#include "rules/military/MilitaryController.h"
#include "rules/military/Pathfinder.h"
#include "rules/military/RetreatRules.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Aboard its ships every division is the same.
constexpr float SeaAttack = 1;

void ApplySeaValues(Division& division, float maxOrg) {
  // A division with 60 of 80 has a share of 0.75 and goes to sea with 37.5 of 50. maxOrg is passed
  // in because the division's own maximum may not be the one its organisation belongs to.
  division.Organisation = std::clamp(division.Organisation / maxOrg, 0.0f, 1.0f) * Corps::SeaMaxOrganisation;
  division.MaxOrganisation = Corps::SeaMaxOrganisation;
  division.Defense = division.StaticDefense = 0;
  division.SoftAttack = division.HardAttack = SeaAttack;
}

Province& ParseProvince(const WorldController& world, const XmlElement& element, const char* attribute) {
  Province* province = world.GetProvinceByUID(element.Text(attribute));
  if (!province) element.Fail("the corps names a province that does not exist");
  return *province;
}

}  // namespace

// World() reads owner, so owner has to be declared before pathStamp in the class.
Corps::Corps(Nation& owner, Province& place, std::string uid)
    : UIDContainer(std::move(uid)),
      OldPlace(&place),
      owner(owner),
      place(&place),
      pathStamp(World().DirtyStamp()) {
  place.corpsHere.push_back(this);
}

Corps::~Corps() {
  Leave();
}

void Corps::Leave() {
  RemoveFirst(place->corpsHere, this);
  // Otherwise the province would go on pointing to a corps that has moved away or been deleted.
  if (place->mainCorps == this) place->mainCorps = nullptr;
}

WorldController& Corps::World() const {
  return owner.World();
}

void Corps::SetPlace(Province& province) {
  // Without this the corps would go to the end of its own province's list and stop being its main
  // corps.
  if (&province == place) return;
  Leave();
  place = &province;
  place->corpsHere.push_back(this);
}

void Corps::AddDivision(std::unique_ptr<Division> division) {
  division->corps = this;
  Divisions.push_back(std::move(division));
}

// The division must belong to this corps, as the search result is used without a test.
std::unique_ptr<Division> Corps::TakeDivision(const Division& division) {
  const auto entry = std::ranges::find(Divisions, &division, &std::unique_ptr<Division>::get);
  // Ownership moves out first, since erasing a filled entry would delete the division.
  std::unique_ptr<Division> taken = std::move(*entry);
  Divisions.erase(entry);
  taken->corps = nullptr;
  return taken;
}

Division* Corps::GetMostOftenDivision() const {
  OrderedMap<const DivisionTemplate*, int> counts;
  for (const auto& division : Divisions) ++counts[&division->Template()];
  // The first of equal counts wins: for kinds A, B, B, A it is the first A. An empty corps gives
  // null.
  const auto mostOften = std::ranges::max_element(
      Divisions, {}, [&](const auto& division) { return counts[&division->Template()]; });
  return mostOften == Divisions.end() ? nullptr : mostOften->get();
}

float Corps::GetOrg() const {
  float sum = 0;
  for (const auto& division : Divisions) sum += division->Organisation;
  return sum;
}

float Corps::GetMaxOrg() const {
  float sum = 0;
  for (const auto& division : Divisions) sum += division->MaxOrganisation;
  return sum;
}

float Corps::GetMaxOrgLand() const {
  float sum = 0;
  // MaxOrganisation would not do here, because at sea it holds the sea maximum.
  for (const auto& division : Divisions) sum += division->Modernizer.GetPossibleMaxOrg();
  return sum;
}

void Corps::MoveTo(Province& target) {
  // Repeating the current order keeps the path already computed. An order to the own province
  // needs no path, since HasMoveOrder is then false.
  if (&target != place && &target != moveTarget) dirtyPath = true;
  moveTarget = &target;
}

bool Corps::WorldIsDirty() const {
  return dirtyPath || pathStamp != World().DirtyStamp();
}

bool Corps::IsInBattleAttacker() const {
  return std::ranges::any_of(InBattles,
                             [&](const Battle* battle) { return Contains(battle->Attackers(), this); });
}

bool Corps::IsInBattleDefender() const {
  return std::ranges::any_of(InBattles,
                             [&](const Battle* battle) { return Contains(battle->Defenders(), this); });
}

int Corps::CountAttackingDirections() const {
  // Two attackers from the same province count once, so three corps from two provinces give 2. A
  // corps that defends nowhere gives 0.
  OrderedSet<Province*> origins;
  for (const Battle* battle : InBattles) {
    if (!Contains(battle->Defenders(), this)) continue;
    for (const Corps* attacker : battle->Attackers()) origins.Add(attacker->place);
  }
  return Count(origins);
}

void Corps::DoNextRound() {
  // Set even in a round of battle, so that PutBack cannot return the corps to where it stood some
  // rounds ago.
  OldPlace = place;
  if (IsInBattle()) {
    // A corps in several battles acts in just one of them each round. With no organisation left it
    // waits, and it does not march either.
    if (GetOrg() > 0) World().Random().Pick(InBattles)->DoAction(*this);
  } else if (HasMoveOrder()) {
    Move();
  }
}

void Corps::Move() {
  if (WorldIsDirty()) {
    pathToGo = World().Pathfinder().GetPath(*place, *moveTarget);
    dirtyPath = false;
    pathStamp = World().DirtyStamp();
  }
  if (pathToGo.size() > 1) {
    // The front is the province the corps stands in. From A, B, C it crosses to B and keeps B, C,
    // so the path again begins where it stands.
    pathToGo.erase(pathToGo.begin());
    CrossTo(*pathToGo.front());
  }
  // The retreat ends on arrival, and also when the path finder offers no step to take.
  if (pathToGo.size() <= 1) Surrendered = false;
}

// The values are converted while place is still the old province, because afterwards both tests
// would compare a province with itself.
void Corps::CrossTo(Province& province) {
  if (province.IsWater() && !place->IsWater()) OnEnteringWater();
  if (!province.IsWater() && place->IsWater()) OnEnteringLand();
  SetPlace(province);
}

void Corps::PutBack() {
  CrossTo(*OldPlace);
  // The step has already been cut from the path, which therefore no longer begins where the corps
  // stands.
  MarkPathAsDirty();
  World().Map().CorpsPlaced(*this);
}

void Corps::CancelAttack() {
  // LetLeave erases from InBattles, so the loop runs over a copy.
  for (Battle* battle : std::vector(InBattles)) {
    if (Contains(battle->Attackers(), this)) battle->LetLeave(*this);
  }
  moveTarget = place;
  if (place->IsWater()) OnEnteringWater();
}

void Corps::LeaveAllBattles() {
  while (IsInBattle()) InBattles.back()->LetLeave(*this);
}

Province* Corps::GetProvinceForRetreat() const {
  return FindRetreat(owner, *place);
}

void Corps::Retreat() {
  LeaveAllBattles();
  Province* refuge = GetProvinceForRetreat();
  World().Map().CreateFieldSymbol(refuge ? FieldSymbolKind::Surrender : FieldSymbolKind::Death, *this);
  // The corps may be gone after this call, so its symbol is created before it and no member is
  // touched after it.
  if (!refuge) return World().Military().DeleteCorps(*this);
  MoveTo(*refuge);
  Surrendered = true;
}

void Corps::OnEnteringWater() {
  for (const auto& division : Divisions) ApplySeaValues(*division, division->MaxOrganisation);
}

void Corps::OnEnteringWater(float maxOrg) {
  for (const auto& division : Divisions) ApplySeaValues(*division, maxOrg);
}

void Corps::OnEnteringLand() {
  for (const auto& division : Divisions) {
    // The share must be taken before the land values overwrite both numbers. With 30 of 50 at sea
    // and 80 as the land maximum, the division lands with 48.
    const float share = division->Organisation / division->MaxOrganisation;
    division->Modernizer.CalculateFinalValues(false);
    division->Organisation = share * division->MaxOrganisation;
  }
}

void Corps::GetXMLElement(XmlBuilder parent) const {
  XmlBuilder element = parent.AddChild("corps");
  element.Text("uid", UID()).Text("ownedBy", owner.UID());
  element.Text("place", place->UID()).Text("oldPlace", OldPlace->UID());
  if (moveTarget) element.Text("moveTarget", moveTarget->UID());
  element.Bool("surrendered", Surrendered);
  const XmlBuilder divisions = element.AddChild("divisions");
  for (const auto& division : Divisions) division->GetXMLElement(divisions);
}

void Corps::ParseFromXML(WorldController& world, const XmlElement& element) {
  Nation* owner = world.GetNationByUID(element.Text("ownedBy"));
  if (!owner) element.Fail("the corps belongs to no living nation");
  Corps& corps =
      world.CreateCorps(*owner, ParseProvince(world, element, "place"), world.ReadIdentity(element));
  corps.OldPlace = &ParseProvince(world, element, "oldPlace");
  if (element.Has("moveTarget")) corps.MoveTo(ParseProvince(world, element, "moveTarget"));
  corps.Surrendered = element.Bool("surrendered");
  corps.ParseDivisions(element.Child("divisions"));
  // Divisions are read through the corps' owner and place, so the corps has to exist before it can
  // turn out to be empty.
  if (corps.Divisions.empty()) world.RemoveCorps(corps);
}

void Corps::ParseDivisions(const XmlElement& element) {
  for (const XmlElement& saved : element.Children()) {
    const Buildable* kind = owner.Production.FindBuildableDivision(FromElementName(saved.Text("name")));
    if (!kind) continue;
    std::unique_ptr<Division> division = kind->GetDivision()->Clone();
    division->ParseFromXML(saved);
    // The saved level and organisation are read by now. The other values are computed from the
    // level, and the organisation is kept.
    division->Modernizer.CalculateFinalValues(true);
    AddDivision(std::move(division));
  }
  if (!place->IsWater()) return;
  // A corps at sea was saved with its organisation at sea, of which the share of the sea maximum is the value
  // itself: working the share out again could only move its last digit.
  for (const auto& division : Divisions) {
    const float organisation = std::clamp(division->Organisation, 0.0f, SeaMaxOrganisation);
    ApplySeaValues(*division, SeaMaxOrganisation);
    division->Organisation = organisation;
  }
}

// The list must not be empty. Corps without divisions are counted together as a kind of their own.
const Corps& FindMainCorps(const std::vector<const Corps*>& corpsHere) {
  std::vector<const DivisionTemplate*> kinds;
  kinds.reserve(corpsHere.size());
  for (const Corps* corps : corpsHere) {
    const Division* mostOften = corps->GetMostOftenDivision();
    kinds.push_back(mostOften ? &mostOften->Template() : nullptr);
  }

  const Corps* leader = corpsHere.front();
  const Corps* playersLeader = nullptr;
  std::ptrdiff_t bestScore = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::ptrdiff_t score = std::ranges::count(kinds, kinds[i]);
    // Ties stay with the earlier corps, and the first one always leads at the start.
    if (score <= bestScore) continue;
    bestScore = score;
    leader = corpsHere[i];
    if (leader->OwnedBy().IsPlayers()) playersLeader = leader;
  }
  // For the kinds A, B, B with A the player's, B leads in the end but A is returned. If the first
  // B comes before A, A never leads and that B is returned.
  return playersLeader ? *playersLeader : *leader;
}

}  // namespace hexfront
