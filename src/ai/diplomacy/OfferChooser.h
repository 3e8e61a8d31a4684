#pragma once

#include <vector>

#include "ai/diplomacy/Character.h"
#include "ai/diplomacy/SendQueue.h"
#include "base/Random.h"

namespace hexfront {

// Chooses the offers of one computer nation for one round, by chance, from its aims, its relations and the
// strength of the armies.
class OfferChooser {
public:
  OfferChooser(Nation& nation, SendQueue& queue);

  void EnqueueContracts();

private:
  void OfferGifts();
  void DeclareWars();
  void OfferPacts(const std::vector<Nation*>& partners);
  void OfferAlliance(const std::vector<Nation*>& partners);
  void OfferPeace();

  bool IsReadyToAttack(const Nation& target) const;
  float StrengthNeededAgainst(const Nation& target) const;
  float ChanceOfWarning(float aggressiveness) const;
  float ChanceOfAlliance(const Nation& partner) const;
  float ChanceOfEmbargo(float aggressiveness) const;
  bool HasWonEnough(const Nation& enemy, int warpoints) const;
  PeaceTerms DictateTerms(const Nation& enemy, int warpoints) const;
  float ChanceOfEndingStalemate(const Nation& enemy) const;

  bool CanSend(ContractKind kind, const Nation& receiver) const;
  template <typename ChanceAt>
  void Sanction(ContractKind kind, ChanceAt chanceAt);

  Nation& nation;
  SendQueue& queue;
  WorldController& world;
  Random& random;
  const Character character;
  // The army of the nation and its allies.
  const int ownStrength;
};

}  // namespace hexfront
