#pragma once

#include <vector>

namespace hexfront {

class Corps;
class Nation;
class StrategicOrder;

// One round's division of a nation's corps among its standing orders. Each order is due a share of the troops
// that suit it, in proportion to the provinces that it covers. Orders keep the corps they have unless another
// one is short.
class CorpsDistribution {
public:
  CorpsDistribution(const Nation& nation, const std::vector<StrategicOrder*>& validOrders);

  void DistributeCorps();

private:
  struct Share {
    bool IsShort() const;

    StrategicOrder* Order;
    float Budget = 0;
  };

  bool Suits(const Corps& corps, const StrategicOrder& order) const;
  float GetPool(const StrategicOrder& order) const;
  bool SetBudgets();
  bool FillBudgetsOnce();
  bool DealLeftoversOnce();
  void TakeSurplus(const Share& needy, const Share& donor) const;

  const Nation& nation;
  std::vector<Share> shares;
  std::vector<Corps*> freeCorps;
};

}  // namespace hexfront
