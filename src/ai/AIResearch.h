#pragma once

#include "ai/AIAbstract.h"

namespace hexfront {

// Spends a share of a computer nation's money on technologies drawn at random, military or economic as its
// character leans. A nation at war starts nothing new.
class AIResearch : public AIAbstract {
public:
  using AIAbstract::AIAbstract;

  void DoNextRound() override;

private:
  float GetBudgetShare() const;
};

}  // namespace hexfront
