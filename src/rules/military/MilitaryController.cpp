/*
 * Creates, merges, moves and removes corps through the world, and runs the round's military phases
 * over the world's corps and the battles kept here. The phases pass their results on through these
 * shared lists: retreats empty battles, the next phase drops them, and new battles are opened
 * before idle corps join them. Functions that may delete a corps first save whatever they still
 * need from it, and loops that may delete corps or change a battle's sides walk a copy.
 */
#include "rules/military/MilitaryController.h"

#include <algorithm>
#include <utility>

#include "base/Lists.h"
#include "base/OrderedSet.h"
#include "rules/diplomacy/Sides.h"
#include "rules/military/Corps.h"
#include "rules/military/Encounters.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Its nation has neither the right nor the excuse to be there.
bool IsTrespassing(const Corps& corps) {
  const Nation& guest = corps.OwnedBy();
  const Nation* host = corps.GetPlace().OwnedBy();
  // Land without an owner, or controlled by someone other than its owner, has no host to object,
  // so even the corps of a neutral nation may stay there.
  if (!host || host == &guest || corps.GetPlace().ControlledBy() != host) return false;
  return !Allied(guest, *host) && !AtWarOrDeclared(guest, *host);
}

void Regenerate(Division& division) {
  // Returning early also spares an organisation above the maximum, which the clamp below would cut
  // down.
  if (division.Organisation >= division.MaxOrganisation) return;
  const Nation& owner = division.OwnedBy();
  // With a recovery factor of 0.2, a maximum of 60 and half of the supplies, the gain is 6. A
  // division that uses oil, with an oil ratio of 0.5, gains 3.
  float gain =
      owner.Research.RecoveryFactor * division.MaxOrganisation * owner.Industry.GetRealSuppliesRatio();
  if (division.UsesOil()) gain *= owner.Industry.GetRealSuppliesOilRatio();
  division.Organisation = std::clamp(division.Organisation + gain, 0.0f, division.MaxOrganisation);
}

}  // namespace

void MilitaryController::GiveOrderMove(Corps& corps, Province& target) {
  corps.MoveTo(target);
}

Corps& MilitaryController::PlaceNewCorps(std::unique_ptr<Division> division, Province& target) {
  division->Modernizer.CalculateFinalValues(false);
  // Filled only after the final values are calculated, so that it matches the maximum that the
  // division really has.
  division->Organisation = division->MaxOrganisation;
  // The owner is read here because the next line gives the division away.
  Corps& corps = world.CreateCorps(division->OwnedBy(), target);
  corps.AddDivision(std::move(division));
  target.UpdateArmySymbol();
  return corps;
}

void MilitaryController::SplitCorps(const std::vector<Division*>& divisions) {
  if (divisions.empty()) return;
  Corps& source = *divisions.front()->GetCorps();
  Corps& split = world.CreateCorps(source.OwnedBy(), source.GetPlace());
  for (const Division* division : divisions) split.AddDivision(source.TakeDivision(*division));
  // If all divisions were taken, the source is empty and goes. From here on only the new corps may
  // be used.
  if (source.Divisions.empty()) DeleteCorps(source);
  split.GetPlace().UpdateArmySymbol();
}

void MilitaryController::UniteCorps(std::vector<Corps*> corps) {
  if (corps.empty()) return;
  Corps& united = *corps.front();
  for (Corps* other : corps) {
    if (other == &united) continue;
    // The exchange empties the other corps before its divisions move, so the corps deleted next
    // holds no moved-out pointers.
    for (auto& division : std::exchange(other->Divisions, {})) united.AddDivision(std::move(division));
    DeleteCorps(*other);
  }
  united.GetPlace().UpdateArmySymbol();
}

void MilitaryController::SuspendCorps(Corps& corps) {
  // Owner and place are fetched now, because the corps no longer exists after DeleteCorps.
  Nation& owner = corps.OwnedBy();
  Province& place = corps.GetPlace();
  for (const auto& division : corps.Divisions) {
    owner.IncreaseResource(ResourceKind::Manpower, division->Template().Buildable.CostsManpower);
  }
  DeleteCorps(corps);
  place.UpdateArmySymbol();
  owner.UpdateNationalResources();
  if (owner.IsPlayers()) {
    world.Interface().ShowNationPanel();
    world.Interface().ShowCorpsPanelAgain();
  }
}

void MilitaryController::DeleteCorps(Corps& corps) {
  // Leaving comes first, since battles hold plain pointers to their corps.
  corps.LeaveAllBattles();
  world.RemoveCorps(corps);
}

void MilitaryController::SendHome(Corps& corps, Province* home) {
  // Without a home the corps is deleted, so the caller must not touch it afterwards.
  if (!home) return SuspendCorps(corps);
  world.Map().UpdateArmySymbol(corps.GetPlace());
  corps.SetPlace(*home);
  // An order to the province where it now stands replaces any earlier march.
  corps.MoveTo(*home);
  for (const auto& division : corps.Divisions) division->Organisation = 0;
  world.Map().CorpsPlaced(corps);
  world.Map().UpdateArmySymbol(*home);
}

void MilitaryController::ReturnInvalidCorps() {
  // Collected first, because SendHome may delete a corps and so change the world's list during the
  // walk.
  std::vector<Corps*> trespassers;
  for (const auto& corps : world.CorpsList()) {
    if (IsTrespassing(*corps)) trespassers.push_back(corps.get());
  }
  for (Corps* corps : trespassers) {
    Province& left = corps->GetPlace();
    Province* home = world.GetCentralProvince(corps->OwnedBy());
    SendHome(*corps, home);
    if (home) {
      home->UpdateArmySymbol();
      home->UpdateControllingNation();
    }
    left.UpdateArmySymbol();
    left.UpdateControllingNation();
  }
}

Battle& MilitaryController::CreateBattle() {
  // The vector holds pointers, so the returned reference stays valid when further battles are
  // added.
  return *battles.emplace_back(std::make_unique<Battle>(world));
}

void MilitaryController::CheckForRetreats() {
  for (const auto& battle : battles) {
    // Copies, because CancelAttack and Retreat take corps out of the battle's lists.
    for (Corps* corps : std::vector(battle->Attackers())) {
      if (corps->GetOrg() <= 0) corps->CancelAttack();
    }
    // A retreat deletes no corps but its own.
    for (Corps* corps : std::vector(battle->Defenders())) {
      if (corps->GetOrg() <= 0) corps->Retreat();
    }
  }
}

void MilitaryController::DeleteObsoleteBattles() {
  for (const auto& battle : battles) {
    if (battle->DestroyNeeded()) battle->DestroySelf();
  }
  // Erasing waits for a second pass, so that the loop above walks an unchanged list.
  std::erase_if(battles, [](const auto& battle) { return battle->Attackers().empty(); });
}

void MilitaryController::CheckForSeaBlockades() {
  for (Province* water : world.GetAllWaters_Internal()) CheckProvinceForSeaBlockade(*water);
}

// Attackers that are put back may run into troops that have entered their province behind them.
void MilitaryController::CheckForNewBattles() {
  // One battle opened anywhere costs another full pass; the loop ends with a pass that opens none.
  for (bool opened = true; opened;) {
    opened = false;
    for (Province* province : world.Provinces()) opened |= CheckProvinceForNewBattles(*province);
  }
}

void MilitaryController::CheckForJoiningBattles() {
  for (const auto& battle : battles) {
    // The battle's province is known only through its first defender.
    if (battle->Defenders().empty()) continue;
    for (Corps* corps : battle->Defenders().front()->GetPlace().GetCorps()) {
      // Where several battles are fought over one province, an idle corps joins the earliest,
      // because it then counts as being in battle for the others.
      if (!corps->IsInBattle() && !corps->Surrendered) battle->LetJoinAsDefender(*corps);
    }
  }
}

void MilitaryController::ManageSurrenders() {
  for (const auto& corps : world.CorpsList()) {
    // A retreating corps stays surrendered until its march is over, and until then it neither
    // joins a defence nor recovers.
    if (!corps->IsInBattle() && !corps->HasMoveOrder()) corps->Surrendered = false;
  }
}

void MilitaryController::ManageEmitters() {
  world.Map().ManageEmitters();
}

void MilitaryController::ExecuteICBMs() {
  world.Map().ClearMissileEffects();
  OrderedSet<Province*> struck;
  for (Nation* nation : world.Nations()) {
    for (Province* target : nation->ICBMTargets) {
      // With two missiles and three targets, the third target is not struck, and the Clear below
      // forgets it instead of keeping it for the next round.
      if (nation->ICBMs <= 0) break;
      --nation->ICBMs;
      Strike(*target);
      // A province struck by two nations costs each a missile but shows a single effect.
      if (struck.Add(target)) world.Map().CreateMissileEffect(*target);
    }
    nation->ICBMTargets.Clear();
  }
}

// Destroys the corps of every nation in the province, the striking one included. It uses
// DeleteCorps and not SuspendCorps, so no manpower is given back.
void MilitaryController::Strike(Province& province) {
  for (const ResourceKind kind : {ResourceKind::Industry, ResourceKind::CS, ResourceKind::Manpower}) {
    province.GetResource(kind).Amount = 0;
  }
  province.GetResource(ResourceKind::Material).ProductionPerRound = 0;
  for (ProvinceEnhancement& enhancement : province.Enhancements) {
    enhancement.Level = 0;
    enhancement.Calculate();
  }
  while (province.CountCorps() > 0) DeleteCorps(*province.GetCorps().front());
  // The icons and the symbol are drawn last, so that they show the emptied province.
  world.Map().UpdateIcons(province);
  province.UpdateArmySymbol();
  world.History().MissileStruck(province);
}

void MilitaryController::RegenerateCorps() {
  for (const auto& corps : world.CorpsList()) {
    if (corps->IsInBattle() || corps->Surrendered) continue;
    for (const auto& division : corps->Divisions) Regenerate(*division);
  }
}

}  // namespace hexfront
