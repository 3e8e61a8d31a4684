/*
 * Turns an accepted peace offer into its consequences. OnSend settles what the terms amount to:
 * their price in aggressiveness, and whether they mean annexation or white peace. OnAccept then
 * ends the wars, moves resources and land from the acceptor to the initiator, and only afterwards
 * clears up battles, occupation and troops, because those steps go by the new ownership. The
 * national figures and the announcement come after that.
 */
#include "rules/diplomacy/ContractPeace.h"

#include <algorithm>

#include "ai/AIMain.h"
#include "rules/diplomacy/ContractWar.h"
#include "rules/diplomacy/LandCession.h"
#include "rules/diplomacy/Sides.h"
#include "rules/military/Battle.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float AggroForAllResources = 2;
constexpr float AggroForgivenForWhitePeace = 10;

std::vector<ContractWar*> WarsBetween(const Nation& nation, const Nation& enemy) {
  std::vector<ContractWar*> wars = nation.Diplomacy.GetActiveContracts<ContractWar>();
  std::erase_if(wars, [&](const ContractWar* war) { return !war->HasMember(enemy); });
  return wars;
}

// The side that began the war and takes nothing from it seems less of a threat.
void ForgiveIfAggressor(Nation& nation, const Nation& enemy) {
  Diplomacy& diplomacy = nation.Diplomacy;
  const bool beganIt = std::ranges::any_of(
      WarsBetween(nation, enemy), [&](const ContractWar* war) { return OnSameSide(nation, war->Initiator); });
  if (beganIt) {
    // Stops at zero: 25 falls to 15, but 6 falls to 0.
    diplomacy.Aggressiveness = std::max(diplomacy.Aggressiveness - AggroForgivenForWhitePeace, 0.0f);
  }
}

// A war is settled once, so an offer that crossed the accepted one is void.
void RefusePeaceOffers(Nation& nation, const Nation& formerEnemy) {
  for (const Diplomacy::Message& request : nation.Diplomacy.GetOpenRequests()) {
    const bool crossed = request->Sender == &formerEnemy && request->Template->Kind == ContractKind::Peace;
    // An offer that cannot be denied is left alone.
    if (crossed && !request->NotDeniable()) nation.Diplomacy.Refuse(*request);
  }
}

void LeaveSharedBattles(const Nation& a, const Nation& b) {
  for (const auto& battle : a.World().Military().Battles()) {
    // A copy of both sides, so that the loop below does not depend on the battle's own lists while
    // corps leave it.
    std::vector<Corps*> fighting = battle->Attackers();
    fighting.insert(fighting.end(), battle->Defenders().begin(), battle->Defenders().end());
    const auto takesPart = [&](const Nation& nation) {
      return std::ranges::any_of(fighting, [&](const Corps* corps) { return &corps->OwnedBy() == &nation; });
    };
    // Only battles in which both nations fight are touched, and corps of other nations stay in
    // them.
    if (!takesPart(a) || !takesPart(b)) continue;
    for (Corps* corps : fighting) {
      if (&corps->OwnedBy() == &a || &corps->OwnedBy() == &b) battle->LetLeave(*corps);
    }
  }
}

void ReturnOccupiedLand(Nation& owner, const Nation& occupier) {
  WorldController& world = owner.World();
  for (Province* province : world.GetOwnedProvinces(owner)) {
    // Land held by a third nation stays as it is.
    if (province->ControlledBy() != &occupier) continue;
    world.SetProvinceController(*province, &owner);
    province->UpdateControllingNation();
  }
}

void SendTroopsHome(const Nation& nation, const Nation& formerEnemy) {
  WorldController& world = nation.World();
  Province* home = world.GetCentralProvince(nation);
  for (Corps* corps : world.GetCorpsOf(nation)) {
    // Kept from before the move, since the province that the corps leaves has to be refreshed
    // afterwards.
    Province& place = corps->GetPlace();
    if (place.OwnedBy() != &formerEnemy) continue;
    world.Military().SendHome(*corps, home);
    place.UpdateArmySymbol();
    place.UpdateControllingNation();
  }
  // A nation may have no central province, so this can be null.
  if (home) {
    home->UpdateArmySymbol();
    home->UpdateControllingNation();
  }
}

}  // namespace

// True for a peace offer whose receiver has war points of exactly minus TotalVictory against the
// sender, or controls no province at all.
bool ContractPeace::IsDictated(const DiplomaticMessage& request) {
  if (request.Template->Kind != Tag) return false;
  const Nation& receiver = *request.Receiver;
  return receiver.AI().GetWarpoints(*request.Sender) == -AIMain::TotalVictory ||
         receiver.World().GetControlledProvinces_Internal(receiver).empty();
}

void ContractPeace::OnSend(Nation& receiver) {
  // Each province claimed costs 1, and all resources would cost 2. TakeResourcesPercent is used as
  // a share, so 3 provinces and 0.5 of the resources add 3 + 1 = 4 to the template's figure. The
  // base class charges the sum to the sender on acceptance.
  AggroForSender += static_cast<float>(Terms.ClaimedProvinces);
  AggroForSender += AggroForAllResources * Terms.TakeResourcesPercent;
  // Claiming all that the receiver owns is annexation, even if the sender did not choose it as
  // such. It then cannot be denied and has no duration.
  if (Terms.ClaimedProvinces == World().CountOwnedProvinces(receiver)) Terms.Annexation = true;
  if (Terms.Annexation) {
    Duration = 0;
    NotDeniable = true;
  } else if (Terms.TakeResourcesPercent == 0 && Terms.ClaimedProvinces == 0) {
    Terms.WhitePeace = true;
  }
}

void ContractPeace::OnAccept(Nation& acceptor) {
  ContractGeneral::OnAccept(acceptor);
  Nation& sender = *Initiator;
  if (Terms.WhitePeace) {
    // Has to come before the wars are cancelled, as it looks for the initiator among the wars
    // still active.
    ForgiveIfAggressor(sender, acceptor);
    ForgiveIfAggressor(acceptor, sender);
  }
  // WarsBetween returns a list of its own, so the loop does not run over the contracts that Cancel
  // works on.
  for (ContractWar* war : WarsBetween(acceptor, sender)) acceptor.Diplomacy.Cancel(*war);
  // These are offers that the acceptor had sent to the sender of this one.
  RefusePeaceOffers(sender, acceptor);

  HandOverResources(acceptor, sender, Terms.TakeResourcesPercent);
  // Counted anew, because the land may have changed hands since the offer was sent.
  if (Terms.Annexation) Terms.ClaimedProvinces = CountCedableProvinces(acceptor, sender);
  if (Terms.ClaimedProvinces > 0) TakeLand(acceptor);

  LeaveSharedBattles(acceptor, sender);
  // After the cession, so that only land the acceptor still owns goes back to it.
  ReturnOccupiedLand(acceptor, sender);
  ReturnOccupiedLand(sender, acceptor);
  // This too goes by ownership after the cession: the sender's troops stay in provinces that it
  // has just gained.
  SendTroopsHome(sender, acceptor);
  SendTroopsHome(acceptor, sender);
  // HandOverResources leaves the national figures as they were, so both are recomputed once stocks
  // and land are settled.
  acceptor.UpdateNationalResources();
  sender.UpdateNationalResources();

  Announce(acceptor);
  World().Military().ReturnInvalidCorps();
  World().MarkWorldAsDirty();
  if (World().Player().Controlling()) World().Interface().ShowNationPanel();
}

// The treasury falls with the last province.
void ContractPeace::TakeLand(Nation& loser) {
  CedeProvinces(loser, *Initiator, Terms.ClaimedProvinces);
  if (World().CountOwnedProvinces(loser) > 0) return;
  // Read before the reduction, so that the winner receives the full sum and not what is left of
  // it.
  const float treasury = loser.ResourceMoney.Amount;
  loser.ReduceResource(ResourceKind::Money, treasury);
  Initiator->IncreaseResource(ResourceKind::Money, treasury);
}

// Only third nations see this message, so the terms are not worded as the acceptor's own.
void ContractPeace::Announce(Nation& acceptor) const {
  std::string text = "These nations made white peace";
  if (!Terms.WhitePeace) {
    text =
        "A nation (left) accepted a peace offer from its former enemy (right) under the following "
        "conditions:\n" +
        Terms.GetConditionsForBystander() + ".";
  }
  // White peace alone is marked as a news item; peace with other terms is a plain message that
  // lists them.
  World().CreateInfoMessage(std::move(text), /*hideIfPlayerIsRelated=*/true,
                            /*showAsNewsItem=*/Terms.WhitePeace, {&acceptor, Initiator});
}

}  // namespace hexfront
