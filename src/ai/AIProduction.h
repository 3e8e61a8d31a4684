#pragma once

#include <vector>

#include "ai/AIAbstract.h"
#include "base/Ref.h"

namespace hexfront {

class Corps;
class Division;

// Decides how large an army a computer nation can keep, disbands the corps beyond that, and fills the build
// queue with missiles, divisions and enhancements.
class AIProduction : public AIAbstract {
public:
  using AIAbstract::AIAbstract;

  void DoNextRound() override;

  // The supplies points that the nation allows itself this round, and the part of them for oil.
  float MaxPossibleSupplyIP = 0;
  float MaxPossibleOilSupplyIP = 0;

private:
  struct Countdown {
    Ref<Corps> Marked;
    int RoundsLeft = 0;
  };

  void UpdateMaxSupplyIP();
  void MatchStrongerOpponent(const Nation& opponent, int ownStrength);
  void MarkCorpsForSuspension();
  template <typename Predicate>
  std::vector<const Division*> MarkSurplus(float surplus, Predicate counts);
  void Mark(Corps& corps);
  void SuspendCorps();

  void BuildICBMs();
  void BuildDivisions();
  bool WantsVehicles() const;
  const Division* PickDivision(std::vector<const Division*>& kinds) const;
  void BuildEnhancements();
  float GetFreeIP() const;

  std::vector<Countdown> divsToSuspend;
};

}  // namespace hexfront
