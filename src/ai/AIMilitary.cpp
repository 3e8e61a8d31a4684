/*
 * Commands a nation's army for one round: it lists the enemies, places new corps, orders idle ones
 * to move, attacks and names missile targets. The enemy list is rebuilt first, because the later
 * steps all depend on it, and an empty list means peace. Movement has two halves, one that chooses
 * target provinces from the war or peace situation and one that spreads corps over them. Attacks
 * gather their targets by land and sea before the first is launched, and AttackIfStronger decides
 * on each.
 */
#include "ai/AIMilitary.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include "ai/AIMain.h"
#include "ai/AttackRule.h"
#include "ai/aims/LocalAim.h"
#include "base/Lists.h"
#include "rules/diplomacy/ContractWar.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float LeastMissileImportance = 0.1f;

template <typename Test>
bool HasNeighbour(const Province& province, Test test) {
  return std::ranges::any_of(province.Neighbours,
                             [&](const Province* neighbour) { return test(*neighbour); });
}

void AddNeighboursHeldBy(const Nation& controller, const Province& province, OrderedSet<Province*>& found) {
  // Control counts here, not ownership, so occupied provinces are included and lost ones are not.
  for (Province* neighbour : province.Neighbours) {
    if (neighbour->ControlledBy() == &controller) found.Add(neighbour);
  }
}

}  // namespace

void AIMilitary::DoNextRound() {
  UpdateEnemies();
  PlaceCorps();
  // Only idle corps are ever given orders.
  if (HasIdleCorps()) MoveTroops();
  // Asked again, because the moves may have given the last idle corps its order.
  if (HasIdleCorps()) Attack();
  UseICBMs();
}

void AIMilitary::UpdateEnemies() {
  enemies.clear();
  for (const ContractGeneral* war : nation.Diplomacy.GetActiveContracts<ContractWar>()) {
    for (Nation* member : war->Members()) {
      if (member != &nation) enemies.push_back(member);
    }
  }
  // Wars this nation has declared count before they become active, so its troops already head for
  // that border. Contains drops those that an active war has brought in.
  for (const ContractGeneral* contract : nation.Diplomacy.GetAllSentContracts()) {
    if (contract->Kind() != ContractKind::War) continue;
    for (Nation* member : contract->Members()) {
      if (member != &nation && member->IsLiving() && !Contains(enemies, member)) enemies.push_back(member);
    }
  }
}

void AIMilitary::PlaceCorps() {
  if (nation.Production.PlacableDivisions.empty()) return;
  const Provinces homeland = World().GetOwnedAndControlledProvinces(nation);
  // Without a province that is both owned and controlled, the finished divisions stay in the list
  // for a later round.
  if (homeland.empty()) return;
  // The list is emptied before the loop, and each division is then moved into its new corps, so
  // none can be placed twice.
  for (auto& division : std::exchange(nation.Production.PlacableDivisions, {})) {
    World().Military().PlaceNewCorps(std::move(division), *World().Random().Pick(homeland));
  }
}

bool AIMilitary::HasIdleCorps() const {
  return std::ranges::any_of(World().GetCorpsOf_Internal(nation), &Corps::IsIdle);
}

void AIMilitary::MoveTroops() {
  SpreadTroopsEvenly(enemies.empty() ? GetPeacePositions() : GetWarPositions());
}

AIMilitary::Provinces AIMilitary::GetWarPositions() const {
  OrderedSet<Province*> positions;
  AddVulnerableProvinces(positions);
  if (GetMainAI().HasBeaches()) AddEnemyCoastalWaters(positions);
  // The borders serve only when there is neither a visible enemy with troops next door nor an
  // enemy coast within reach.
  return positions.empty() ? GetBordersTo(enemies) : positions.Items();
}

AIMilitary::Provinces AIMilitary::GetPeacePositions() const {
  std::vector<Nation*> rivals = nation.Aims.GetTargets<LocalAimConquer>();
  for (Nation* threat : nation.Aims.GetTargets<LocalAimDefendAgainst>()) rivals.push_back(threat);
  // Conquest targets and threats are treated alike: the troops gather on the borders to both. With
  // no rival they stand back from the border.
  return rivals.empty() ? GetSecondLine(GetMainAI().CountControlledBeaches() > 0) : GetBordersTo(rivals);
}

// The nation's provinces that face enemy land with troops in it.
void AIMilitary::AddVulnerableProvinces(OrderedSet<Province*>& positions) const {
  for (const Nation* enemy : enemies) {
    for (const Province* province : GetMainAI().GetVisibleProvinces(*enemy)) {
      if (province->CountCorps() > 0) AddNeighboursHeldBy(nation, *province, positions);
    }
  }
}

void AIMilitary::AddEnemyCoastalWaters(OrderedSet<Province*>& positions) const {
  for (const Nation* enemy : enemies) {
    for (const Province* beach : enemy->AI().GetControlledBeachesConnectedTo(nation)) {
      for (Province* neighbour : beach->Neighbours) {
        if (neighbour->IsWater()) positions.Add(neighbour);
      }
    }
  }
}

AIMilitary::Provinces AIMilitary::GetBordersTo(const std::vector<Nation*>& nations) const {
  const auto isTheirs = [&](const Province& province) { return Contains(nations, province.ControlledBy()); };
  Provinces borders;
  for (Province* province : World().GetControlledProvinces_Internal(nation)) {
    if (HasNeighbour(*province, isTheirs)) borders.push_back(province);
  }
  return borders;
}

// The provinces one step behind the border.
AIMilitary::Provinces AIMilitary::GetSecondLine(bool includeBeaches) const {
  // Water counts as foreign only if beaches are included. Otherwise a coast by itself does not
  // make a province part of the border.
  const auto makesBorder = [&](const Province& province) {
    return province.ControlledBy() != &nation && (includeBeaches || !province.IsWater());
  };
  const auto isBorder = [&](const Province& province) { return HasNeighbour(province, makesBorder); };
  Provinces line;
  for (Province* province : World().GetControlledProvinces_Internal(nation)) {
    // In a row of foreign land, A, B and C, where the last three are its own, A is the border and
    // B the second line. C is neither, as it touches no border province.
    if (!isBorder(*province) && HasNeighbour(*province, isBorder)) line.push_back(province);
  }
  return line;
}

// Every free corps goes to the emptiest target, and so does what a target has in excess.
void AIMilitary::SpreadTroopsEvenly(const Provinces& targets) {
  if (targets.empty()) return;
  const std::vector<Corps*>& army = World().GetCorpsOf_Internal(nation);

  // The corps that each target holds or will hold.
  std::vector<int> filled;
  // Gives the index in filled for a target, so that a corps's goal or place can be matched to its
  // count.
  std::unordered_map<const Province*, int> numberOf;
  for (const Province* target : targets) {
    numberOf[target] = Count(filled);
    filled.push_back(target->CountStandingCorps());
  }
  for (const Corps* corps : army) {
    if (!corps->HasMoveOrder()) continue;
    // Corps already on their way count for their goal, or the same gap would be filled again each
    // round until they arrive.
    if (const auto goal = numberOf.find(corps->GetMoveTarget()); goal != numberOf.end())
      ++filled[goal->second];
  }

  std::vector<Corps*> movableCorps;
  // A target keeps one corps more than the emptiest has, so small differences cause no marching.
  // With 5, 1 and 2 corps, enough is 2 and the first target gives up three, if that many are idle
  // and its own.
  const int enough = std::ranges::min(filled) + 1;
  for (int number = 0; number < Count(targets); ++number) {
    for (Corps* corps : targets[number]->GetCorps()) {
      if (filled[number] <= enough) break;
      // Corps of other nations may stand in a target too. They are in its count but cannot be
      // ordered from here.
      if (&corps->OwnedBy() != &nation || !corps->IsIdle()) continue;
      movableCorps.push_back(corps);
      --filled[number];
    }
  }
  for (Corps* corps : army) {
    // Idle corps inside a target were dealt with above. Leaving them out here keeps a corps from
    // being listed twice.
    if (corps->IsIdle() && !numberOf.contains(&corps->GetPlace())) movableCorps.push_back(corps);
  }

  for (Corps* corps : movableCorps) {
    // Of equally empty targets the first is taken. The count goes up at once, so the next corps
    // sees this one as arrived.
    const auto emptiest = std::ranges::min_element(filled);
    World().Military().GiveOrderMove(*corps, *targets[emptiest - filled.begin()]);
    ++*emptiest;
  }
}

void AIMilitary::Attack() {
  const bool hasFleet = std::ranges::any_of(World().GetCorpsOf_Internal(nation),
                                            [](const Corps* corps) { return corps->GetPlace().IsWater(); });
  // A set, because a province can be reached from several bases, or both by land and by sea, and
  // should be attacked once.
  OrderedSet<Province*> targets;
  for (const Nation* enemy : enemies) {
    AddTargetsByLand(*enemy, targets);
    if (hasFleet) AddTargetsBySea(*enemy, targets);
  }
  for (Province* target : targets) AttackIfStronger(nation, *target);
}

void AIMilitary::AddTargetsByLand(const Nation& enemy, OrderedSet<Province*>& targets) const {
  for (const Province* base : World().GetControlledProvinces_Internal(nation)) {
    // The base needs a corps of this nation that is standing and not in battle. Corps that are
    // marching or fighting open no new attack.
    if (base->CountStandingCorpsNotInBattleOf(nation) > 0) AddNeighboursHeldBy(enemy, *base, targets);
  }
}

void AIMilitary::AddTargetsBySea(const Nation& enemy, OrderedSet<Province*>& targets) const {
  const auto holdsFleet = [&](const Province& base) {
    return base.IsWater() && base.CountCorpsOf(nation) > 0;
  };
  for (Province* province : World().GetControlledProvinces_Internal(enemy)) {
    if (province->IsBeach() && HasNeighbour(*province, holdsFleet)) targets.Add(province);
  }
}

void AIMilitary::UseICBMs() {
  if (nation.ICBMs <= 0 || World().CountOwnedAndControlledProvinces(nation) == 0) return;

  const auto holdsOwnTroops = [&](const Province& province) { return province.CountCorpsOf(nation) > 0; };
  Provinces candidates;
  for (const Nation* enemy : enemies) {
    // Only an enemy that is ahead is aimed at. An even score is not enough, and a declared war
    // that is not yet active scores 0, so it is passed over too.
    if (GetMainAI().GetWarpoints(*enemy) >= 0) continue;
    for (Province* province : World().GetOwnedProvinces_Internal(*enemy)) {
      const bool worthIt =
          province->ControlledBy() == enemy && province->GetNukeImportance() >= LeastMissileImportance;
      // A province next to the nation's own troops is spared.
      if (worthIt && !HasNeighbour(*province, holdsOwnTroops)) candidates.push_back(province);
    }
  }
  // The most important provinces come first, and the stable sort leaves equal ones in the order
  // found. The list is not cut to the number of missiles.
  std::ranges::stable_sort(candidates, std::greater{}, &Province::GetNukeImportance);
  nation.ICBMTargets.AddAll(candidates);
}

}  // namespace hexfront
