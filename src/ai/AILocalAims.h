#pragma once

#include <vector>

#include "ai/AIAbstract.h"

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
  // Not allied, and within the reach that was drawn.
  bool IsCandidate(Nation& neighbour, bool landOnly) const;
};

}  // namespace hexfront
