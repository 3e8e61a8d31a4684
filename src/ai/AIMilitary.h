#pragma once

#include <vector>

#include "ai/AIAbstract.h"

namespace hexfront {

class Nation;
class Province;

// A computer nation's general staff. Each round it places the finished divisions, sends idle corps to where
// they are needed, attacks where it is clearly stronger and, when it is losing a war, aims its missiles.
class AIMilitary : public AIAbstract {
public:
  explicit AIMilitary(Nation& nation) : AIAbstract(nation) {}

  void DoNextRound() override;

private:
  void UpdateEnemies();
  void PlaceCorps();
  void MoveTroops();
  void MoveTroopsInWar();
  std::vector<Province*> GetVulnerableProvinces() const;
  void MoveTroopsToBorders(const std::vector<Nation*>& nations);
  void MoveTroopsTo2ndBorders(bool includeBeaches);
  void Attack();
  void UseICBMs();

  std::vector<Nation*> enemies;
};

}  // namespace hexfront
