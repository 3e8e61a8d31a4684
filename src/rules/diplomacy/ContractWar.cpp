#include "rules/diplomacy/ContractWar.h"

#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/ContractWarning.h"
#include "rules/diplomacy/RelationController.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float RelationForBrokenWarning = -25;
constexpr float AggroForBrokenWarning = 2;
// The share of its liking for the victim that a third nation holds against the declarer.
constexpr float SympathyForVictim = 0.25f;

std::vector<Nation*> AlliesOf(const Nation& nation) {
  std::vector<Nation*> allies;
  for (const ContractAlliance* alliance : nation.Diplomacy.GetActiveContracts<ContractAlliance>()) {
    for (Nation* member : alliance->Members()) {
      if (member != &nation) allies.push_back(member);
    }
  }
  return allies;
}

// Tells whether the war is a new one.
bool DeclareUnlessAtWar(Nation& declarer, Nation& victim) {
  if (declarer.Diplomacy.HasPendingOrActive<ContractWar>(declarer, victim)) return false;
  declarer.Diplomacy.Send(ContractKind::War, victim);
  return true;
}

std::vector<ContractWarning*> WarningsAgainst(const Nation& nation) {
  std::vector<ContractWarning*> warnings = nation.Diplomacy.GetActiveContracts<ContractWarning>();
  std::erase_if(warnings, [&](const ContractWarning* warning) { return warning->Initiator == &nation; });
  return warnings;
}

void LetThirdNationsTakeSides(const Nation& declarer, const Nation& victim) {
  RelationController& relations = declarer.World().Relations();
  for (const Nation* third : declarer.World().Nations()) {
    if (third == &declarer || third == &victim) continue;
    relations.AddRelation(declarer, *third, -SympathyForVictim * relations.GetRelation(*third, victim));
  }
}

}  // namespace

// Each declaration comes back here, until every pair of the two sides has its war.
void ContractWar::OnSend(Nation& receiver) {
  for (Nation* theirAlly : AlliesOf(receiver)) DeclareUnlessAtWar(*Initiator, *theirAlly);
  for (Nation* ourAlly : AlliesOf(*Initiator)) {
    if (DeclareUnlessAtWar(*ourAlly, receiver) && ourAlly->IsPlayers()) {
      World().CreateInfoMessage("Our whole alliance is now in a war against the nation shown above.",
                                /*hideIfPlayerIsRelated=*/false, /*showAsNewsItem=*/false, {&receiver});
    }
  }
}

void ContractWar::OnAccept(Nation& acceptor) {
  ContractGeneral::OnAccept(acceptor);
  Nation& declarer = *Initiator;
  World().CreateInfoMessage("A nation (top) declared war to another nation (bottom).",
                            /*hideIfPlayerIsRelated=*/true, /*showAsNewsItem=*/true, {&declarer, &acceptor});

  const std::vector<ContractWarning*> broken = WarningsAgainst(declarer);
  for (const ContractWarning* warning : broken) {
    World().Relations().AddRelation(declarer, *warning->Initiator, RelationForBrokenWarning);
    declarer.Diplomacy.Aggressiveness += AggroForBrokenWarning;
  }
  LetThirdNationsTakeSides(declarer, acceptor);
  for (ContractWarning* warning : broken) warning->Initiator->Diplomacy.CancelSilent(*warning);
}

}  // namespace hexfront
