#pragma once

#include <vector>

#include "ai/AIAbstract.h"
#include "rules/diplomacy/ContractTemplate.h"

namespace hexfront {

// Keeps a computer nation's local aims: ages them, drops the obsolete ones, and picks new targets among its
// neighbours as its character suggests.
class AILocalAims : public AIAbstract {
public:
  using AIAbstract::AIAbstract;

  void DoNextRound() override;

private:
  void DeleteObsoleteAims();
  // Tells whether a target was found.
  bool AddRandomAim();
  Nation* ChooseConquest(bool landOnly) const;
  Nation* ChooseThreat() const;
  Nation* ChooseFriend(bool landOnly) const;
  Nation* FindStrongestToCourt(const std::vector<Nation*>& candidates) const;
  bool Shares(ContractKind kind, const Nation& other) const;
};

}  // namespace hexfront
