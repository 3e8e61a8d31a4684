/*
 * Keeps the offers in one list that owns them, sorted by number, and in a second set of plain
 * pointers grouped by seller; CreateOffer and DeleteOffer change both together. Searches return
 * plain pointers too, which are valid only until the offer is deleted. A purchase is checked by
 * CanBuy and carried out by LetBuy, which does not check again. DoNextRound ages the offers, cuts
 * them to what their sellers still have and deletes the empty ones.
 */
#include "rules/economy/MarketController.h"

#include <algorithm>

#include "base/Lists.h"
#include "rules/diplomacy/ContractTradeEmbargo.h"
#include "rules/diplomacy/ContractWar.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

using OfferList = MarketController::OfferList;

// A nation is never cut off from its own offers. Both kinds of contract are bits of one mask, so a
// single query covers them and either one is enough.
bool IsEmbargoed(const Nation& buyer, const Nation& seller) {
  constexpr unsigned hiding =
      Diplomacy::KindBit(ContractTradeEmbargo::Tag) | Diplomacy::KindBit(ContractWar::Tag);
  return &seller != &buyer && (buyer.Diplomacy.ActiveKindsWith(seller) & hiding) != 0;
}

template <typename Predicate>
OfferList Search(const MarketController& market, const Nation& whoIsSearching, Predicate matches) {
  OfferList results;
  for (const auto& offer : market.Offers()) {
    if (matches(*offer) && !IsEmbargoed(whoIsSearching, offer->Seller)) results.push_back(offer.get());
  }
  return results;
}

// One side of a trade. Goods that arrive take a draw to find their province, so the order matters.
void Exchange(Nation& nation, ResourceKind gained, float gain, ResourceKind given, float loss) {
  for (const ResourceKind kind : NationalResources) {
    if (kind == gained) nation.IncreaseResource(kind, gain);
    if (kind == given) nation.ReduceResource(kind, loss);
  }
}

}  // namespace

MarketOffer& MarketController::CreateOffer(Nation& seller) {
  MarketOffer& offer = *offers.emplace_back(std::make_unique<MarketOffer>(seller));
  // Numbers only rise and are not reused, so appending keeps the list sorted, as the binary search
  // in DeleteOffer requires.
  offer.number = offersEver++;
  // Makes room for the index of a nation that has joined since the last offer was created.
  offersBySeller.resize(world.CountNationsEver());
  offersBySeller[seller.Index()].push_back(&offer);
  return offer;
}

// An offer that the market does not hold is left alone: the place that its number points to may hold
// another offer, which must not go in its stead.
void MarketController::DeleteOffer(const MarketOffer& offer) {
  const auto found = std::ranges::lower_bound(
      offers, offer.number, {}, [](const std::unique_ptr<MarketOffer>& each) { return each->number; });
  if (found == offers.end() || found->get() != &offer) return;
  // The seller's list comes first, because erasing the owning pointer destroys the offer and its
  // reference to the seller.
  RemoveFirst(offersBySeller[offer.Seller.Index()], &offer);
  offers.erase(found);
}

bool MarketController::IsHiddenFrom(const Nation& whoIsSearching, const MarketOffer& offer) {
  return IsEmbargoed(whoIsSearching, offer.Seller);
}

void MarketController::DeleteOffersOf(const Nation& seller) {
  // Loops over a copy, since DeleteOffer removes entries from the very list that GetOffersOf
  // returns.
  for (const MarketOffer* offer : OfferList(GetOffersOf(seller))) DeleteOffer(*offer);
}

// The table grows only when an offer is created, so a newer nation may have an index beyond its
// end; it simply has no offers.
const OfferList& MarketController::GetOffersOf(const Nation& seller) const {
  static const OfferList none;
  return seller.Index() < Count(offersBySeller) ? offersBySeller[seller.Index()] : none;
}

OfferList MarketController::GetSimilarOffers(const MarketOffer& similar) const {
  OfferList results = GetOffersOf(similar.Seller);
  std::erase_if(results, [&](const MarketOffer* offer) {
    return offer == &similar || offer->Offering != similar.Offering ||
           offer->WannaHave != similar.WannaHave || offer->CostsPerUnit != similar.CostsPerUnit;
  });
  return results;
}

// All these offers share one seller, so a single check decides on the whole list.
OfferList MarketController::GetFiltered(const Nation& whoIsSearching, const Nation& from) const {
  return IsEmbargoed(whoIsSearching, from) ? OfferList() : GetOffersOf(from);
}

OfferList MarketController::GetFilteredExcept(const Nation& whoIsSearching, const Nation& except) const {
  return Search(*this, whoIsSearching, [&](const MarketOffer& offer) { return &offer.Seller != &except; });
}

OfferList MarketController::GetFiltered(const Nation& whoIsSearching, const std::vector<Nation*>& sellers,
                                        const std::vector<ResourceKind>& offeredResources) const {
  return Search(*this, whoIsSearching, [&](const MarketOffer& offer) {
    return Contains(offeredResources, offer.Offering) && Contains(sellers, &offer.Seller);
  });
}

// With 10 units at 2.5 each, the buyer needs 25 of the wanted good and the seller 10 of the
// offered one. A buyer who cannot pay ends the check before the seller's stock is recounted.
bool MarketController::CanBuy(const MarketOffer& offer, float amount, Nation& buyer, bool updateBuyersRes,
                              bool updateSellersRes) const {
  if (updateBuyersRes) buyer.UpdateNationalResourceAmount(offer.WannaHave);
  if (buyer.GetResource(offer.WannaHave).Amount < offer.CostsPerUnit * amount) return false;
  if (updateSellersRes) offer.Seller.UpdateNationalResourceAmount(offer.Offering);
  return amount <= offer.Seller.GetResource(offer.Offering).Amount;
}

// Buying 10 of 30 units at 2.5 each moves 10 to the buyer and 25 to the seller, and leaves 20 on
// offer. Deletion comes last because both exchanges still read the offer; once it is sold out, the
// caller's reference is no longer valid.
void MarketController::LetBuy(MarketOffer& offer, float amount, Nation& buyer) {
  offer.MaxUnits -= amount;
  const float price = offer.CostsPerUnit * amount;
  Exchange(buyer, offer.Offering, amount, offer.WannaHave, price);
  Exchange(offer.Seller, offer.WannaHave, price, offer.Offering, amount);
  world.History().TradeMade();
  if (offer.MaxUnits <= 0) DeleteOffer(offer);
}

void MarketController::DoNextRound() {
  // Empty offers are gathered first and deleted afterwards, since erasing from the list during the
  // loop would invalidate its iterators.
  OfferList emptied;
  for (const auto& offer : offers) {
    if (offer->ageInRounds < MarketOffer::OldestAge) ++offer->ageInRounds;
    // An offer of 20 units falls to 12 when the seller has only 12 left, and does not rise again
    // if the stock recovers.
    offer->MaxUnits = std::min(offer->MaxUnits, offer->Seller.GetResource(offer->Offering).Amount);
    if (offer->MaxUnits <= 0) emptied.push_back(offer.get());
  }
  for (const MarketOffer* offer : emptied) DeleteOffer(*offer);
}

// The seller is looked up here because an offer needs one to be constructed. Loaded offers get new
// numbers in the order in which they are read.
void MarketController::ParseOfferFromXML(const XmlElement& element) {
  Nation* seller = world.GetNationByUID(element.Text("seller"));
  if (!seller) element.Fail("the seller is not a living nation");
  CreateOffer(*seller).ParseFromXML(element);
}

}  // namespace hexfront
