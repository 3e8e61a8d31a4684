#include "ai/AIDiplomacy.h"

#include <algorithm>

#include "ai/AIMain.h"
#include "ai/diplomacy/Character.h"
#include "ai/diplomacy/OfferChooser.h"
#include "ai/diplomacy/OfferJudge.h"
#include "rules/diplomacy/ContractTradeEmbargo.h"
#include "rules/diplomacy/ContractWar.h"
#include "rules/diplomacy/RelationController.h"
#include "rules/diplomacy/Sides.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Allies as aggressive as this, or more, are left with the highest chance.
constexpr float ShamefulAggressiveness = 30;
constexpr float HighestChanceOfLeavingInShame = 0.33f;
// Only the world's police keep up an embargo against a nation that is this harmless.
constexpr float ForgivableAggressiveness = 5;

float ChanceOfLeaving(const Nation& nation, const Character& character, const ContractGeneral& alliance) {
  if (!alliance.IsActive()) return 0;
  float aggressiveness = 0;
  float relation = 0;
  for (const Nation* ally : alliance.Members()) {
    if (ally == &nation) continue;
    aggressiveness += ally->Diplomacy.Aggressiveness;
    relation += nation.World().Relations().GetRelation(nation, *ally);
  }
  if (relation < 0) return 1;
  if (character.IsWorldDominator) return 0;
  const float meanAggressiveness = aggressiveness / static_cast<float>(alliance.Members().size() - 1);
  return HighestChanceOfLeavingInShame * std::min(meanAggressiveness / ShamefulAggressiveness, 1.f);
}

float ChanceOfLiftingEmbargo(const Nation& nation, const Character& character, const Nation& victim) {
  const float tolerated = character.IsWorldPolice ? 0 : ForgivableAggressiveness;
  const bool forgiven = victim.Diplomacy.Aggressiveness <= tolerated || Allied(nation, victim);
  return forgiven ? 1 : 0;
}

bool DecidesToLeave(const Nation& nation, const Character& character, const ContractGeneral& contract) {
  Random& random = nation.World().Random();
  if (contract.Kind() == ContractKind::Alliance) {
    return !nation.Diplomacy.HasActive<ContractWar>() &&
           random.Value() <= ChanceOfLeaving(nation, character, contract);
  }
  const Nation* victim = static_cast<const ContractTradeEmbargo&>(contract).GetVictim();
  return victim && random.Chance(ChanceOfLiftingEmbargo(nation, character, *victim));
}

}  // namespace

void AIDiplomacy::DoNextRound() {
  armyOrg = nation.AI().GuessArmyOrg(nation);
  for (const Diplomacy::Message& message : nation.Diplomacy.IncomingMessages()) {
    if (!message->IsRequest()) message->AlreadyProcessed = true;
  }
  OfferChooser(nation, SendQueue).EnqueueContracts();
  SendQueue.SendAllContracts();
  CheckContractsToCancel();
}

// A world police keeps up hundreds of embargoes, so its character is looked up once.
void AIDiplomacy::CheckContractsToCancel() {
  const Character character(nation);
  for (ContractGeneral* contract : std::vector(nation.Diplomacy.OpenEndedCommitments())) {
    if (DecidesToLeave(nation, character, *contract)) nation.Diplomacy.Cancel(*contract);
  }
}

// One answer can refuse, withdraw or add other messages, so each is looked at only when its turn comes.
void AIDiplomacy::CheckIncomingContracts() {
  const OfferJudge judge(nation, armyOrg);
  for (const Diplomacy::Message& message : nation.Diplomacy.GetOpenRequests()) {
    if (message->AwaitsAnswer() && !message->NotDeniable()) judge.Answer(*message);
  }
}

}  // namespace hexfront
