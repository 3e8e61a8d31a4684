#pragma once

#include <vector>

#include "ai/AIAbstract.h"
#include "base/OrderedSet.h"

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
  using Provinces = std::vector<Province*>;

  void UpdateEnemies();
  void PlaceCorps();
  bool HasIdleCorps() const;

  void MoveTroops();
  Provinces GetWarPositions() const;
  Provinces GetPeacePositions() const;
  void AddVulnerableProvinces(OrderedSet<Province*>& positions) const;
  void AddEnemyCoastalWaters(OrderedSet<Province*>& positions) const;
  Provinces GetBordersTo(const std::vector<Nation*>& nations) const;
  Provinces GetSecondLine(bool includeBeaches) const;
  void SpreadTroopsEvenly(const Provinces& targets);

  void Attack();
  void AddTargetsByLand(const Nation& enemy, OrderedSet<Province*>& targets) const;
  void AddTargetsBySea(const Nation& enemy, OrderedSet<Province*>& targets) const;
  void UseICBMs();

  std::vector<Nation*> enemies;
};

}  // namespace hexfront
