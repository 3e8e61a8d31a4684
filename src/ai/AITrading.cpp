/*
 * Trades one nation's resources so that its stocks draw closer to their mean. A round first takes
 * that mean, from which follow the kinds to sell and the amounts to buy; the later steps rely on
 * both. Offers of kinds that are no longer for sale are then deleted, those for the other kinds
 * are made or refreshed, and last the nation buys from the offers of others.
 */
#include "ai/AITrading.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Numbers.h"
#include "rules/economy/MarketController.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float OfferedIncomeShare = 0.25f;
constexpr float Price = 1;
// An offer older than this asks for something else in every round.
constexpr int PatientRounds = 4;

}  // namespace

void AITrading::DoNextRound() {
  DetectImportantData();
  DeleteObsoleteOffers();
  for (const ResourceKind kind : toSell) Sell(kind);
  Buy();
}

// When all stocks are equal, the wishes of the last round stand.
void AITrading::DetectImportantData() {
  toSell.clear();
  float sum = 0;
  for (const ResourceKind kind : TradableResources) {
    const Resource& resource = nation.GetResource(kind);
    sum += resource.Amount;
    // A kind with income can still lie below the mean, so the same kind may be on sale and wanted
    // at once.
    if (resource.ProductionPerRound > 0 && resource.Amount > 0) toSell.push_back(kind);
  }
  avgAmount = sum / TradableResources.size();

  const auto isShort = [&](ResourceKind kind) { return GetShortfall(kind) > 0; };
  if (std::ranges::none_of(TradableResources, isShort)) return;
  for (const ResourceKind kind : TradableResources) toBuyAmount[static_cast<int>(kind)] = GetShortfall(kind);
}

// Stocks of 10, 20 and 60 have a mean of 30, which gives shortfalls of 20, 10 and -30. The mean
// stays fixed for the round, while the stock is read at each call.
float AITrading::GetShortfall(ResourceKind kind) const {
  return avgAmount - nation.GetResource(kind).Amount;
}

std::vector<ResourceKind> AITrading::GetToBuy() const {
  std::vector<ResourceKind> toBuy;
  for (const ResourceKind kind : TradableResources) {
    if (WantsToBuy(kind)) toBuy.push_back(kind);
  }
  return toBuy;
}

void AITrading::DeleteObsoleteOffers() {
  for (const MarketOffer* offer : World().Market().GetFiltered(nation, nation)) {
    if (!Contains(toSell, offer->Offering)) World().Market().DeleteOffer(*offer);
  }
}

void AITrading::Sell(ResourceKind kind) {
  std::vector<ResourceKind> wannaHaves = GetToBuy();
  if (wannaHaves.empty()) wannaHaves.assign(TradableResources.begin(), TradableResources.end());
  // This comes after the fallback to all kinds: if the kind on sale is the only one wanted, the
  // list ends up empty and no offer is made or changed.
  RemoveFirst(wannaHaves, kind);
  if (wannaHaves.empty()) return;
  const ResourceKind wannaHave = World().Random().Pick(wannaHaves);

  MarketOffer* offer = FindOwnOffer(kind);
  if (!offer) {
    offer = &World().Market().CreateOffer(nation);
    offer->Offering = kind;
    offer->CostsPerUnit = Price;
    offer->WannaHave = wannaHave;
  } else if (offer->GetAgeInRounds() > PatientRounds) {
    offer->WannaHave = wannaHave;
  }
  // Set for new and old offers alike, so that the limit follows the income: 40 a round allow 10
  // units.
  offer->MaxUnits = OfferedIncomeShare * nation.GetResource(kind).ProductionPerRound;
}

MarketOffer* AITrading::FindOwnOffer(ResourceKind kind) const {
  for (MarketOffer* offer : World().Market().GetFiltered(nation, nation)) {
    // The exact comparison works because Sell sets the price from the same constant. An offer at
    // another price is passed over.
    if (offer->Offering == kind && offer->CostsPerUnit == Price) return offer;
  }
  return nullptr;
}

// Half of the offers that suit are tried, in random order.
void AITrading::Buy() {
  if (toSell.empty() || GetToBuy().empty()) return;
  std::vector<MarketOffer*> candidates =
      World().Market().GetFilteredExcept(nation, nation, [&](const MarketOffer& offer) {
        return WantsToBuy(offer.Offering) && Contains(toSell, offer.WannaHave);
      });
  // The list shrinks by one while the count of tries grows by one, so five candidates give three
  // tries and four give two.
  for (int tries = 0; tries < Count(candidates); ++tries) {
    const auto pick = candidates.begin() + World().Random().Range(0, Count(candidates));
    TryToBuy(**pick);
    candidates.erase(pick);
  }
}

void AITrading::TryToBuy(MarketOffer& offer) {
  const ResourceKind offered = offer.Offering;
  // An earlier purchase may have met the need since the candidates were chosen, so it is checked
  // again here. With a shortfall of 20 and an offer of 8 units, 8 are bought and 12 of the 20 stay
  // wanted.
  const float amount = std::min(GetShortfall(offered), offer.MaxUnits);
  if (amount <= 0 || !WantsToBuy(offered)) return;

  offer.Seller.UpdateNationalResourceAmount(offered);
  if (!World().Market().CanBuy(offer, amount, nation, true, true)) return;
  // The purchase may be the end of the offer, so it comes last.
  if (offer.Seller.IsPlayers()) ReportSale(offer, amount);
  toBuyAmount[static_cast<int>(offered)] -= amount;
  World().Market().LetBuy(offer, amount, nation);
}

void AITrading::ReportSale(const MarketOffer& offer, float amount) const {
  World().CreateInfoMessage(fmt::format("We sold {0} {1}\nfor {0} {2}", FixedText(amount, 2),
                                        nation.GetResource(offer.Offering).ResourceName(),
                                        nation.GetResource(offer.WannaHave).ResourceName()),
                            false, true, {&nation});
}

}  // namespace hexfront
