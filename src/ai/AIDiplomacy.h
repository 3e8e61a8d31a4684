#pragma once

#include "ai/AIAbstract.h"
#include "ai/diplomacy/SendQueue.h"

namespace hexfront {

// The foreign office of a computer nation. In its round it chooses offers, sends those whose turn has come
// and leaves the contracts that no longer suit it; later in the same round it answers what it has received.
class AIDiplomacy : public AIAbstract {
public:
  explicit AIDiplomacy(Nation& nation) : AIAbstract(nation), SendQueue(nation) {}

  void DoNextRound() override;
  void CheckIncomingContracts();

  hexfront::SendQueue SendQueue;

private:
  void CheckContractsToCancel();

  // The strength of its own army at the start of its round.
  int armyOrg = 0;
};

}  // namespace hexfront
