#pragma once

#include "ai/AIAbstract.h"

namespace hexfront {

// Splits a computer nation's industry points: supplies first, then enough civil economy for its money to
// catch up with its goods, and the rest for production.
class AIIndustry : public AIAbstract {
public:
  using AIAbstract::AIAbstract;

  void DoNextRound() override;

  // An army that is at peace and rested gets nothing.
  float GetNextSuppliesIP() const;

private:
  float GetNextCivEcoIP(float suppliesIP) const;
  float GetNextProductionIP(float suppliesIP, float civEcoIP) const;
  bool ArmyNeedsSupplies() const;
};

}  // namespace hexfront
