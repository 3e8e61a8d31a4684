/*
 * Answers a request by turning its kind into a chance or, for peace, a verdict, and then has the
 * nation's Diplomacy accept or refuse it. The methods test their conditions from the strongest to
 * the weakest and return at the first that applies, so the order of the lines is part of the
 * rules. Pacts weigh the strength of whole alliances, while the need for help is measured by the
 * nation's own army alone.
 */
#include "ai/diplomacy/OfferJudge.h"

#include "ai/AIMain.h"
#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/ContractPeace.h"
#include "rules/diplomacy/ContractWar.h"
#include "rules/diplomacy/RelationController.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// From here on, even a stronger nation may promise not to attack.
constexpr float TrustingRelation = 50;

}  // namespace

OfferJudge::OfferJudge(Nation& nation, int armyOrg)
    : nation(nation), world(nation.World()), character(nation), armyOrg(armyOrg) {}

void OfferJudge::Answer(DiplomaticMessage& request) const {
  const Nation& sender = *request.Sender;
  bool accepts = false;
  switch (request.Template->Kind) {
    case ContractKind::NonAggression: accepts = world.Random().Chance(ChanceOfPact(sender)); break;
    case ContractKind::Alliance: accepts = world.Random().Chance(ChanceOfAlliance(sender)); break;
    case ContractKind::Peace:
      // The cast is unchecked: a request of kind Peace must carry a ContractPeace.
      accepts = AcceptsPeace(static_cast<const ContractPeace&>(*request.RelatedContract), sender);
      break;
    // Returns before the answer below, so such a request is neither accepted nor refused.
    default: return;
  }
  if (accepts) {
    nation.Diplomacy.Accept(request);
  } else {
    nation.Diplomacy.Refuse(request);
  }
}

bool OfferJudge::Shares(ContractKind kind, const Nation& other) const {
  return nation.Diplomacy.HasActive(kind, nation, other);
}

bool OfferJudge::WantsToConquer(const Nation& other) const {
  return nation.HasLocalAim<LocalAimConquer>(other);
}

float OfferJudge::ChanceOfPact(const Nation& sender) const {
  using enum ContractKind;
  if (Shares(War, sender) || Shares(Alliance, sender) || Shares(NonAggression, sender)) return 0;
  if (character.IsNeutralState) return Certain;
  const int ownStrength = nation.AI().GuessArmyOrgAlliance(nation);
  // Stands before the aim to conquer, so a weaker nation takes the pact even from one that it
  // would like to conquer.
  if (ownStrength < nation.AI().GuessArmyOrgAlliance(sender)) return Certain;
  if (WantsToConquer(sender)) return 0;
  if (nation.HasLocalAim<LocalAimDefendAgainst>(sender)) return Certain;
  return world.Relations().GetRelation(sender, nation) >= TrustingRelation ? ChanceOfPactAmongFriends(sender)
                                                                           : 0;
}

float OfferJudge::ChanceOfPactAmongFriends(const Nation& sender) const {
  if (character.IsWorldPolice && sender.Diplomacy.Aggressiveness == 0) return 0.75f;
  if (character.IsWorldDominator) return 0.25f;
  return character.IsWorldPolice ? 0 : 0.5f;
}

float OfferJudge::ChanceOfAlliance(const Nation& sender) const {
  // An alliance of its own or a war of the sender, against whomever, rules out a new alliance.
  if (nation.Diplomacy.HasActive<ContractAlliance>() || sender.Diplomacy.HasActive<ContractWar>()) return 0;
  const float relation = world.Relations().GetRelation(nation, sender);
  if (WantsToConquer(sender) || relation < FriendlyRelation) return 0;

  const bool needsHelp = !character.IsNeutralState && IsOutmatchedByAggressors();
  // Needing help replaces a close relation but not a friendly one: at a relation of 30 an
  // outmatched nation accepts, while at 20 it has already refused above.
  if (needsHelp || character.IsAlliedState) return Certain;
  const bool isOpenToIt = !character.IsNeutralState || character.IsWorldDominator ||
                          (character.IsWorldPolice && sender.Diplomacy.Aggressiveness == 0);
  return isOpenToIt && relation >= CloseRelation ? 0.25f : 0;
}

bool OfferJudge::IsOutmatchedByAggressors() const {
  int threat = 0;
  for (const Nation* neighbour : nation.AI().GetNeighbours_Internal()) {
    if (neighbour->Diplomacy.Aggressiveness > 0) threat += nation.AI().GuessArmyOrg(*neighbour);
  }
  // An equal threat is enough: aggressors of 30 and 40 outmatch an army of 70.
  return threat >= armyOrg;
}

bool OfferJudge::AcceptsPeace(const ContractPeace& peace, const Nation& sender) const {
  if (!Shares(ContractKind::War, sender)) return false;
  const int theirScore = sender.AI().GetWarpoints(nation);
  const int ourScore = nation.AI().GetWarpoints(sender);
  // A nation that has run out of supplies and is not ahead takes peace on any terms, as does one
  // that controls no province. Both come before the demand is looked at.
  if (theirScore >= ourScore && nation.Industry.GetRealSuppliesRatio() == 0) return true;
  if (world.GetControlledProvinces_Internal(nation).empty()) return true;

  Random& random = world.Random();
  if (const int demand = peace.GetWarpointsValue(nation); demand > 0) {
    // The sender cannot get more than its score is worth. Within it, the chance grows with the
    // score: half of TotalVictory gives 0.5, all of it Certain.
    if (theirScore < demand) return false;
    return random.Chance(
        theirScore == AIMain::TotalVictory ? Certain : static_cast<float>(theirScore) / AIMain::TotalVictory);
  }
  if (ourScore == theirScore) return random.Chance(ChanceOfEndingStalemate(sender));
  // Without a demand, the side that is behind accepts for certain and the side that is ahead
  // refuses.
  return random.Chance(ourScore < theirScore ? Certain : 0);
}

float OfferJudge::ChanceOfEndingStalemate(const Nation& enemy) const {
  // The aim to conquer outweighs character, so even a neutral state that has it rarely gives up
  // the war.
  if (WantsToConquer(enemy)) return 0.05f;
  if (character.IsWorldDominator) return 0.25f;
  if (character.IsWorldPolice) return 0.33f;
  return character.IsNeutralState ? Certain : 0.5f;
}

}  // namespace hexfront
