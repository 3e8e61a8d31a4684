/*
 * Settles what happens where corps of several nations share a province after their moves. On
 * water, corps that embark from land are stopped by hostile ships, and then one nation drawn by
 * lot keeps the water against its enemies' newcomers. Battles go through Encounter, whose steps
 * build on each other: ChooseSides fills attacking and defending, ClearProvince sends out the
 * attackers and those on neither side, and OpenBattles groups the attackers by the province in
 * which they then stand.
 */
#include "rules/military/Encounters.h"

#include <algorithm>
#include <vector>

#include "base/Lists.h"
#include "base/OrderedMap.h"
#include "base/OrderedSet.h"
#include "rules/diplomacy/Sides.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

using Nations = OrderedSet<Nation*>;

// Ships that were here when the round began have no step to undo, and keep their path.
void TurnBackNewcomersOf(const Nation& nation, const Province& water) {
  // Walks a copy, because PutBack takes corps off the water's own list.
  for (Corps* corps : std::vector(water.GetCorps())) {
    if (&corps->OwnedBy() == &nation && corps->OldPlace != &water) corps->PutBack();
  }
}

// A corps blocks only if its OldPlace is water, and is put back only if its OldPlace is land. So
// nobody who is put back here was blocking anyone, and the order of the loop does not matter. Two
// enemies who both embark this round do not stop each other.
void BlockEmbarking(const Province& water) {
  for (Corps* corps : std::vector(water.GetCorps())) {
    const auto blocks = [&](const Corps* other) {
      return other->OldPlace->IsWater() && AtWarOrDeclared(other->OwnedBy(), corps->OwnedBy());
    };
    if (!corps->OldPlace->IsWater() && std::ranges::any_of(water.GetCorps(), blocks)) corps->PutBack();
  }
}

// The corps found in one province, as they sort themselves into sides.
class Encounter {
public:
  explicit Encounter(Province& province) : province(province), present(Snapshot(province.GetCorps())) {
    for (Corps* corps : province.GetCorps()) {
      if (IsNewcomer(*corps)) newcomers.push_back(corps);
    }
  }

  // False when nobody has come to fight.
  bool ChooseSides() {
    Nation* leader = ChooseLeader();
    if (!leader) return false;
    // The attackers must be complete before the defenders are chosen, because StandsBy tests each
    // ally against all of them.
    for (const Corps* corps : newcomers) {
      if (AtWarOrDeclared(corps->OwnedBy(), *leader)) attacking.Add(&corps->OwnedBy());
    }
    defending.Add(leader);
    for (Nation* nation : province.GetNationsOnIt()) {
      if (nation != leader && StandsBy(*nation, *leader)) defending.Add(nation);
    }
    return !attacking.empty();
  }

  // Leaves the province to the defending side.
  void ClearProvince() const {
    for (Corps* corps : present) {
      if (attacking.Contains(&corps->OwnedBy())) corps->PutBack();
    }
    // Corps on neither side may not stay to watch: newcomers go back, and those who were here
    // before retreat.
    for (Corps* corps : present) {
      if (attacking.Contains(&corps->OwnedBy()) || defending.Contains(&corps->OwnedBy())) continue;
      if (IsNewcomer(*corps)) {
        corps->PutBack();
      } else {
        corps->Retreat();
      }
    }
  }

  bool OpenBattles() const {
    bool opened = false;
    for (const Nation* defender : defending) {
      // The |= does not stop at the first success, so each pair of nations gets its battles. Two
      // defending nations against one attacker from three provinces make six, if both have corps
      // fit to fight.
      for (const Nation* attacker : attacking) opened |= OpenBattlesBetween(*defender, *attacker);
    }
    return opened;
  }

private:
  bool IsNewcomer(const Corps& corps) const { return corps.OldPlace != &province; }

  // The nation that holds the province. Those who were there first have the first claim.
  Nation* ChooseLeader() const {
    // Newcomers can hold the province only if nobody was here before them. An owner or controller
    // that is null matches nothing in the pool.
    const bool allAreNew = newcomers.size() == present.size();
    Nations pool;
    for (const Corps* corps : present) {
      if (allAreNew || !IsNewcomer(*corps)) pool.Add(&corps->OwnedBy());
    }
    if (pool.Contains(province.OwnedBy())) return province.OwnedBy();
    if (pool.Contains(province.ControlledBy())) return province.ControlledBy();

    // A nation gets one lot for each newly arrived corps that is hostile to it. With three such
    // corps against one nation and one against another, the first has three of the four lots.
    // Without hostile newcomers there is no lot and no leader.
    std::vector<Nation*> lots;
    for (Nation* nation : pool) {
      for (const Corps* corps : newcomers) {
        if (AtWarOrDeclared(corps->OwnedBy(), *nation)) lots.push_back(nation);
      }
    }
    return lots.empty() ? nullptr : province.World().Random().Pick(lots);
  }

  // An ally at war with just one of two attackers does not qualify, and ClearProvince then sends
  // it away.
  bool StandsBy(const Nation& nation, const Nation& leader) const {
    return Allied(nation, leader) && std::ranges::all_of(attacking, [&](const Nation* enemy) {
             return AtWarOrDeclared(nation, *enemy);
           });
  }

  // Those that a retreat has not destroyed meanwhile.
  std::vector<Corps*> CorpsOf(const Nation& nation) const {
    std::vector<Corps*> found;
    for (Corps* corps : present) {
      if (corps && &corps->OwnedBy() == &nation) found.push_back(corps);
    }
    return found;
  }

  // One for each province that the attackers came from.
  bool OpenBattlesBetween(const Nation& defender, const Nation& attacker) const {
    std::vector<Corps*> defenders;
    for (Corps* corps : CorpsOf(defender)) {
      if (corps->Surrendered) {
        corps->Retreat();
      } else {
        defenders.push_back(corps);
      }
    }
    if (defenders.empty()) return false;

    OrderedMap<Province*, std::vector<Corps*>> origins;
    // ClearProvince has already put the attackers back, so GetPlace gives the province from which
    // they attack.
    for (Corps* corps : CorpsOf(attacker)) origins[&corps->GetPlace()].push_back(corps);
    for (const auto& [origin, attackers] : origins) OpenBattle(defenders, attackers);
    return true;
  }

  void OpenBattle(const std::vector<Corps*>& defenders, const std::vector<Corps*>& attackers) const {
    Battle& battle = province.World().Military().CreateBattle();
    for (Corps* corps : defenders) battle.LetJoinAsDefender(*corps);
    for (Corps* corps : attackers) battle.LetJoinAsAttacker(*corps);
    battle.CreateParticleEmitters();
    province.World().History().BattleOpened(battle);
  }

  Province& province;
  std::vector<Ref<Corps>> present;
  std::vector<Corps*> newcomers;
  Nations attacking;
  Nations defending;
};

}  // namespace

void CheckProvinceForSeaBlockade(Province& water) {
  if (!water.HasMoreThan1Nation()) return;
  BlockEmbarking(water);
  // Putting back the embarking corps may have left a single nation, and then there is nothing to
  // draw lots for.
  if (!water.HasMoreThan1Nation()) return;

  const std::vector<Nation*> nations = water.GetNationsOnIt();
  const Nation& holder = *water.World().Random().Pick(nations);
  for (const Nation* nation : nations) {
    if (AtWarOrDeclared(*nation, holder)) TurnBackNewcomersOf(*nation, water);
  }
}

bool CheckProvinceForNewBattles(Province& province) {
  if (!province.HasMoreThan1Nation()) return false;
  Encounter encounter(province);
  if (!encounter.ChooseSides()) return false;
  encounter.ClearProvince();
  return encounter.OpenBattles();
}

}  // namespace hexfront
