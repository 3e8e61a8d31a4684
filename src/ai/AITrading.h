#pragma once

#include <array>
#include <vector>

#include "ai/AIAbstract.h"
#include "world/Resource.h"

namespace hexfront {

class MarketOffer;

// Evens out a computer nation's stocks on the world market: it offers a part of whatever it has an income of,
// and buys whatever it holds less of than the mean.
class AITrading : public AIAbstract {
public:
  using AIAbstract::AIAbstract;

  void DoNextRound() override;

private:
  void DetectImportantData();
  void DeleteObsoleteOffers();
  void Sell(ResourceKind kind);
  void Buy();
  void TryToBuy(MarketOffer& offer);
  void ReportSale(const MarketOffer& offer, float amount) const;

  float GetShortfall(ResourceKind kind) const;
  bool WantsToBuy(ResourceKind kind) const { return toBuyAmount[static_cast<int>(kind)] > 0; }
  std::vector<ResourceKind> GetToBuy() const;
  MarketOffer* FindOwnOffer(ResourceKind kind) const;

  float avgAmount = 0;
  std::vector<ResourceKind> toSell;
  // What is still wanted of each resource. The nation wants to buy those with an amount above 0.
  std::array<float, ResourceKindCount> toBuyAmount{};
};

}  // namespace hexfront
