/*
 * Draws a computer nation's offers for one round and puts them into its send queue.
 * EnqueueContracts runs the steps in a fixed order, and they share the world's random source, so
 * moving a step or adding a draw changes the outcome of those after it. Gifts, wars, pacts,
 * sanctions and alliances are queued only if the rules allow them at that moment, while peace
 * offers are queued without that check. The nation's character sets the chances and bars some
 * steps altogether.
 */
#include "ai/diplomacy/OfferChooser.h"

#include <algorithm>

#include "ai/AIMain.h"
#include "base/Numbers.h"
#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/ContractGift.h"
#include "rules/diplomacy/ContractWar.h"
#include "rules/diplomacy/RelationController.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float ChanceOfLandPartnersOnly = 0.75f;
constexpr float ChanceOfGift = 0.33f;
constexpr float ChanceOfAlliedStatesGift = 0.66f;
constexpr float ChanceOfWar = 0.5f;
constexpr float ChanceOfPact = 0.5f;
constexpr float ChanceOfEarlyPeace = 0.04f;

// An attacker's strength as a share of its victim's.
constexpr float LeastStrengthToAttack = 0.2f;
constexpr float DominatorsStrengthToAttack = 1.15f;

// Above the first, even nations that do not police the world take notice.
constexpr float AlarmingAggressiveness = 10;
// From here on the chance of an embargo rises no further.
constexpr float OutrageousAggressiveness = 20;

// What a victor makes of its war score.
struct Appetite {
  float ChanceOfAnnexation;
  float ShareAsLand;
  float ShareAsResources;
};

// The first match wins, so a neutral state that also has another of these aims keeps its small
// appetite. The two shares add up to no more than 1, so land and resources together never cost
// more than the score.
Appetite AppetiteOf(const Character& character) {
  if (character.IsNeutralState) return {0.1f, 0.25f, 0.75f};
  if (character.IsWorldDominator) return {0.5f, 0.8f, 0.2f};
  if (character.IsWorldPolice) return {0.25f, 0.66f, 0.33f};
  return {0.33f, 0.5f, 0.5f};
}

int WarpointsWantedBy(const Character& character) {
  if (character.IsWorldDominator) return 75;
  if (character.IsWorldPolice) return 66;
  return character.IsNeutralState ? 25 : 50;
}

}  // namespace

// Character and strength are read once here and used by the whole round. A chooser kept for a
// later round would judge by an old army.
OfferChooser::OfferChooser(Nation& nation, SendQueue& queue)
    : nation(nation),
      queue(queue),
      world(nation.World()),
      random(world.Random()),
      character(nation),
      ownStrength(nation.AI().GuessArmyOrgAlliance(nation)) {}

void OfferChooser::EnqueueContracts() {
  // One draw settles the partners for the round, so pacts and alliances are offered among the same
  // nations.
  const bool landOnly = random.Value() <= ChanceOfLandPartnersOnly;
  const std::vector<Nation*>& partners = nation.AI().GetNeighbours_Internal(landOnly);

  OfferGifts();
  // Without an army the nation would still pass the strength test against an unarmed target, as 0
  // >= 0, so it is stopped here.
  if (!character.IsNeutralState && ownStrength > 0) DeclareWars();
  OfferPacts(partners);
  if (!character.IsNeutralState) {
    Sanction(ContractKind::Warning, [this](float aggressiveness) { return ChanceOfWarning(aggressiveness); });
    OfferAlliance(partners);
    if (!character.IsWorldDominator) {
      Sanction(ContractKind::TradeEmbargo,
               [this](float aggressiveness) { return ChanceOfEmbargo(aggressiveness); });
    }
  }
  OfferPeace();
}

bool OfferChooser::CanSend(ContractKind kind, const Nation& receiver) const {
  return ContractGeneral::CanBeSent(kind, nation, receiver);
}

void OfferChooser::OfferGifts() {
  const float chance = character.IsAlliedState ? ChanceOfAlliedStatesGift : ChanceOfGift;
  for (Nation* target : nation.Aims.GetTargets<LocalAimImproveRelation>()) {
    // The chance is asked before the rules, for each target, so a gift that cannot be sent does
    // not change how often it is asked.
    if (random.Chance(chance) && CanSend(ContractKind::Gift, *target) &&
        ContractGift::HasSomethingToGive(nation)) {
      queue.EnqueueContract(*target, {ContractKind::Gift});
    }
  }
}

void OfferChooser::DeclareWars() {
  for (Nation* target : nation.Aims.GetTargets<LocalAimConquer>()) {
    if (random.Chance(ChanceOfWar) && IsReadyToAttack(*target))
      queue.EnqueueContract(*target, {ContractKind::War});
  }
}

bool OfferChooser::IsReadyToAttack(const Nation& target) const {
  // The fraction is cut off: an aggressiveness of 0.9 still allows a war, 1.0 does not.
  if (TruncateToInt(nation.Diplomacy.Aggressiveness) > 0) return false;
  // A nation with an active war, against whomever, starts no second one.
  if (!CanSend(ContractKind::War, target) || nation.Diplomacy.HasActive<ContractWar>()) return false;
  const auto theirStrength = static_cast<float>(nation.AI().GuessArmyOrgAlliance(target));
  return static_cast<float>(ownStrength) >= StrengthNeededAgainst(target) * theirStrength &&
         nation.Industry.GetPossibleSupplyRatio() == 1 && nation.Industry.GetPossibleOilSupplyRatio() == 1;
}

// A nation that is already losing land tempts weaker attackers.
float OfferChooser::StrengthNeededAgainst(const Nation& target) const {
  const auto controlled = static_cast<float>(world.GetControlledProvinces_Internal(target).size());
  const auto owned = static_cast<float>(world.CountOwnedProvinces(target));
  const float margin = character.IsWorldDominator ? DominatorsStrengthToAttack : 1;
  // A dominator facing a nation that controls 4 provinces and owns 10 needs 1.15 * 0.4 = 0.46 of
  // its strength. With 1 of 10 it would be 0.115, which is raised to 0.2. A victim that owns
  // nothing gets the plain margin, so there is no division by zero.
  return controlled < owned ? std::max(margin * (controlled / owned), LeastStrengthToAttack) : margin;
}

void OfferChooser::OfferPacts(const std::vector<Nation*>& partners) {
  for (Nation* partner : partners) {
    if (!random.Chance(ChanceOfPact) || !CanSend(ContractKind::NonAggression, *partner)) continue;
    // A neutral state seeks a pact with any partner, others only with one whose side is stronger
    // than their own.
    if (character.IsNeutralState || ownStrength < nation.AI().GuessArmyOrgAlliance(*partner)) {
      queue.EnqueueContract(*partner, {ContractKind::NonAggression});
    }
  }
}

// Looks at every nation of the world, however far away, with a draw for each. Most of them threaten nobody,
// and their draws are taken unseen.
template <typename ChanceAt>
void OfferChooser::Sanction(ContractKind kind, ChanceAt chanceAt) {
  for (Nation* other : world.Nations()) {
    if (other == &nation) continue;
    const float aggressiveness = other->Diplomacy.Aggressiveness;
    // The chance is not asked for a nation without aggressiveness. This matters for the world
    // police, whose chance of a warning or embargo would be Certain even at 0. Skip stands in for
    // the draw below, so that later draws do not shift.
    if (!(aggressiveness > 0)) {
      random.Skip();
      continue;
    }
    // The comparison is strict, so a chance of 0 fails even on a draw of 0.
    if (random.Value() < chanceAt(aggressiveness) && CanSend(kind, *other)) {
      queue.EnqueueContract(*other, {kind});
    }
  }
}

float OfferChooser::ChanceOfWarning(float aggressiveness) const {
  const bool alarmed = aggressiveness > AlarmingAggressiveness;
  if (character.IsWorldPolice && !(character.IsAlliedState && alarmed)) return Certain;
  return alarmed ? 0.25f : 0;
}

float OfferChooser::ChanceOfEmbargo(float aggressiveness) const {
  if (character.IsWorldPolice) return Certain;
  if (aggressiveness <= AlarmingAggressiveness) return 0;
  // An aggressiveness of 12 gives 0.75 * 0.6 = 0.45, and 20 or more gives 0.75.
  return 0.75f * std::min(aggressiveness / OutrageousAggressiveness, 1.f);
}

void OfferChooser::OfferAlliance(const std::vector<Nation*>& partners) {
  for (Nation* partner : partners) {
    // A nation that it means to conquer is passed over before a chance is asked. The first offer
    // or invitation queued below ends the search, so there is at most one in a round.
    if (nation.HasLocalAim<LocalAimConquer>(*partner) || !random.Chance(ChanceOfAlliance(*partner))) continue;
    if (CanSend(ContractKind::Alliance, *partner)) {
      queue.EnqueueContract(*partner, {ContractKind::Alliance});
      return;
    }
    if (ContractAlliance::CanBeInvite(nation, *partner)) {
      // The letter carries this alliance, so that the queue invites into the one chosen now and
      // can drop the letter if the alliance has ended before it is sent.
      auto* alliance = nation.Diplomacy.GetFirstActiveContract<ContractAlliance>();
      queue.EnqueueContract(*partner, {.Kind = ContractKind::Alliance, .Alliance = alliance});
      return;
    }
  }
}

float OfferChooser::ChanceOfAlliance(const Nation& partner) const {
  const float relation = world.Relations().GetRelation(nation, partner);
  if (relation < FriendlyRelation) return 0;
  // Between the two thresholds only an allied state thinks of an alliance.
  if (relation < CloseRelation) return character.IsAlliedState ? 0.75f : 0;
  if (character.IsAlliedState) return Certain;
  if (partner.Diplomacy.Aggressiveness == 0)
    return character.IsWorldDominator || character.IsWorldPolice ? 0.25f : 0.33f;
  if (character.IsWorldPolice) return 0;
  return character.IsWorldDominator ? 0.25f : 0.1f;
}

// It sues for peace in every war that it is losing, but ends only one other war in a round.
void OfferChooser::OfferPeace() {
  for (const ContractWar* war : nation.Diplomacy.GetActiveContracts<ContractWar>()) {
    Nation& enemy = *(war->Members().back() == &nation ? war->Members().front() : war->Members().back());
    const int warpoints = nation.AI().GetWarpoints(enemy);
    // A negative score passes this check and the next, so a losing nation offers a white peace
    // without a draw. A war passed over here does not use up the one that may be ended.
    if (warpoints > 0 && !HasWonEnough(enemy, warpoints)) continue;
    if (warpoints == 0 && !random.Chance(ChanceOfEndingStalemate(enemy))) continue;

    const PeaceTerms terms = warpoints > 0 ? DictateTerms(enemy, warpoints) : PeaceTerms{.WhitePeace = true};
    queue.EnqueueContract(enemy, {ContractKind::Peace, terms});
    if (warpoints >= 0) return;
  }
}

bool OfferChooser::HasWonEnough(const Nation& enemy, int warpoints) const {
  // One of the three is enough: a rare early end, the score that its character wants, or an enemy
  // with no province left that it both owns and controls.
  return random.Chance(ChanceOfEarlyPeace) || warpoints >= WarpointsWantedBy(character) ||
         world.CountOwnedAndControlledProvinces(enemy) == 0;
}

PeaceTerms OfferChooser::DictateTerms(const Nation& enemy, int warpoints) const {
  const Appetite appetite = AppetiteOf(character);
  // Annexation is drawn for only at the full score. If the draw fails, the terms below are used.
  if (warpoints == AIMain::TotalVictory && random.Chance(appetite.ChanceOfAnnexation))
    return {.Annexation = true};
  const auto score = static_cast<float>(warpoints);
  const auto land = static_cast<float>(world.CountOwnedProvinces(enemy));
  // With half the full score, shares of 0.5 and an enemy owning 10 provinces, it takes 0.25 of the
  // resources and claims 2.5 provinces, cut to 2.
  return {.TakeResourcesPercent = score * appetite.ShareAsResources / AIMain::TotalVictory,
          .ClaimedProvinces = TruncateToInt(score * appetite.ShareAsLand / AIMain::TotalVictory * land)};
}

float OfferChooser::ChanceOfEndingStalemate(const Nation& enemy) const {
  // At 0.04 a round, such a stalemate lasts about 25 rounds on average if nothing else ends it.
  if (character.IsWorldDominator || character.IsWorldPolice || nation.HasLocalAim<LocalAimConquer>(enemy))
    return 0.04f;
  return character.IsNeutralState ? 0.15f : 0.07f;
}

}  // namespace hexfront
