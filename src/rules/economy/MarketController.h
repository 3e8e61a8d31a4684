#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "rules/economy/MarketOffer.h"

namespace hexfront {

class WorldController;

// The world market, where all nations barter metal, oil, material and money.
class MarketController {
public:
  using OfferList = std::vector<MarketOffer*>;

  explicit MarketController(WorldController& world) : world(world) {}

  // In order of creation.
  const std::vector<std::unique_ptr<MarketOffer>>& Offers() const { return offers; }
  // The caller fills in the goods and the units.
  MarketOffer& CreateOffer(Nation& seller);
  // The offer is gone at once.
  void DeleteOffer(const MarketOffer& offer);
  void DeleteOffersOf(const Nation& seller);

  // The seller's other offers of the same goods at the same price.
  OfferList GetSimilarOffers(const MarketOffer& similar) const;
  // These three leave out the sellers with which the searching nation has a war or an embargo.
  OfferList GetFiltered(const Nation& whoIsSearching, const Nation& from) const;
  OfferList GetFilteredExcept(const Nation& whoIsSearching, const Nation& except) const;
  // Only the offers that are wanted, which spares the search most of its checks for war and embargo.
  template <typename Wanted>
  OfferList GetFilteredExcept(const Nation& whoIsSearching, const Nation& except,
                              const Wanted& wanted) const {
    OfferList results;
    for (const auto& offer : offers) {
      if (&offer->Seller != &except && wanted(std::as_const(*offer)) &&
          !IsHiddenFrom(whoIsSearching, *offer)) {
        results.push_back(offer.get());
      }
    }
    return results;
  }
  OfferList GetFiltered(const Nation& whoIsSearching, const std::vector<Nation*>& sellers,
                        const std::vector<ResourceKind>& offeredResources) const;

  // Whether both sides have the goods; the flags recount their stocks first. Keeping the amount within the
  // offer's units is up to the caller.
  bool CanBuy(const MarketOffer& offer, float amount, Nation& buyer, bool updateBuyersRes,
              bool updateSellersRes) const;
  // Deletes the offer when it is sold out. The national figures are not recomputed.
  void LetBuy(MarketOffer& offer, float amount, Nation& buyer);

  void DoNextRound();

  // Adds the offer that MarketOffer::GetXMLElement wrote.
  void ParseOfferFromXML(const XmlElement& element);

private:
  const OfferList& GetOffersOf(const Nation& seller) const;
  // Whether the searching nation has a war or an embargo with the seller.
  static bool IsHiddenFrom(const Nation& whoIsSearching, const MarketOffer& offer);

  WorldController& world;
  // In the order of their numbers, so that an offer is found by halving.
  std::vector<std::unique_ptr<MarketOffer>> offers;
  std::uint64_t offersEver = 0;
  // By Nation::Index.
  std::vector<OfferList> offersBySeller;
};

}  // namespace hexfront
