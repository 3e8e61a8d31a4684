/*
 * Follows market offers from creation through sale, ageing, deletion and filtering. Offers are
 * listed as soon as CreateOffer returns, and the tests fill in their fields afterwards through the
 * reference they get back. The market changes its list itself when an offer sells out or its
 * seller runs dry, so a reference is good only as long as the offer is listed. What a buyer gets
 * to see depends on the contracts in force between the two nations.
 */
#include <gmock/gmock.h>

#include "rules/economy/MarketController.h"
#include "support/EconomyWorld.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Nothing here compares the units with the seller's stock, so a nation may list Metal it does not
// have. The price per unit stays at its default unless the caller sets it.
MarketOffer& OfferMetalForMoney(Nation& seller, float units) {
  MarketOffer& offer = seller.World().Market().CreateOffer(seller);
  offer.Offering = ResourceKind::Metal;
  offer.WannaHave = ResourceKind::Money;
  offer.MaxUnits = units;
  return offer;
}

TEST(Market, GoodsAndPaymentChangeHandsUntilTheOfferIsSoldOut) {
  TestWorld game({"AB"}, EconomyData());
  MarketController& market = game->Market();
  Give(game['A'], {.Metal = 100});
  Give(game['B'], {.Money = 200});
  MarketOffer& offer = OfferMetalForMoney(game['A'], 100);
  offer.CostsPerUnit = 2;

  // 30 units at 2 each move 60 money to A and leave B with 140, exactly the price of the remaining
  // 70.
  market.LetBuy(offer, 30, game['B']);
  EXPECT_EQ(offer.MaxUnits, 70);
  EXPECT_TRUE(market.CanBuy(offer, 70, game['B'], true, true));
  game['A'].ReduceResource(ResourceKind::Metal, 1);
  EXPECT_FALSE(market.CanBuy(offer, 70, game['B'], true, true)) << "the seller cannot deliver";
  // Give adds to the stock: 69 and 11 make 80 Metal, so delivery is no longer the obstacle. 70.5
  // units would cost 141, one more than B has.
  Give(game['A'], {.Metal = 11});
  EXPECT_FALSE(market.CanBuy(offer, 70.5f, game['B'], true, true)) << "the buyer cannot pay";

  market.LetBuy(offer, 70, game['B']);
  EXPECT_EQ(StocksOf(game['A']), (Stocks{.Metal = 10, .Money = 200}));
  EXPECT_EQ(StocksOf(game['B']), Stocks{.Metal = 100});
  EXPECT_THAT(market.Offers(), IsEmpty());
}

TEST(Market, OffersAgeAndShrinkToTheSellersStock) {
  TestWorld game({"AB"}, EconomyData());
  Give(game['A'], {.Metal = 40});
  // B has no Metal at all, so its offer is gone after the rounds played, while that of A is cut
  // from 100 to the 40 in stock.
  OfferMetalForMoney(game['B'], 100);
  OfferMetalForMoney(game['A'], 100);

  game.Play(3);
  game.SaveAndReload();

  ASSERT_EQ(game->Market().Offers().size(), 1u);
  const MarketOffer& offer = *game->Market().Offers()[0];
  // Comparing addresses shows that the loaded offer is tied to the nation of the reloaded game.
  EXPECT_EQ(&offer.Seller, &game['A']);
  EXPECT_EQ(offer.WannaHave, ResourceKind::Money);
  EXPECT_EQ(offer.MaxUnits, 40);
  EXPECT_EQ(offer.GetAgeInRounds(), 3);
}

// An offer is found by its place in the list, which must hold through deletions and a reloaded game.
TEST(Market, DeletingAnOfferTakesThatOneAndKeepsTheOrderOfTheRest) {
  TestWorld game({"AB"}, EconomyData());
  Give(game['A'], {.Metal = 1000});
  Give(game['B'], {.Metal = 1000});
  // The units double as names for the offers: 1 to 3 belong to A and 4 to 6 to B.
  for (const float units : {1, 2, 3, 4, 5, 6}) OfferMetalForMoney(game[units < 4 ? 'A' : 'B'], units);
  const auto unitsLeft = [&] {
    std::vector<float> units;
    for (const auto& offer : game->Market().Offers()) units.push_back(offer->MaxUnits);
    return units;
  };
  const auto deleteThe = [&](float units) {
    for (const auto& offer : game->Market().Offers()) {
      // The return ends the loop at once, which it must, because the deletion changes the list
      // being walked.
      if (offer->MaxUnits == units) return game->Market().DeleteOffer(*offer);
    }
  };

  deleteThe(3);
  deleteThe(1);
  EXPECT_THAT(unitsLeft(), ElementsAre(2, 4, 5, 6));
  game.SaveAndReload();
  // An offer made after the load joins behind the loaded ones, and deleting from the end, the
  // front and then the last place shows that the places are still right.
  OfferMetalForMoney(game['A'], 7);
  deleteThe(6);
  deleteThe(2);
  EXPECT_THAT(unitsLeft(), ElementsAre(4, 5, 7));
  deleteThe(7);
  EXPECT_THAT(unitsLeft(), ElementsAre(4, 5));
}

// The number of an offer that the market does not hold may point at one that it does.
TEST(Market, DeletingAnOfferThatIsNotListedLeavesEveryOffer) {
  TestWorld game({"AB"}, EconomyData());
  MarketController& market = game->Market();
  OfferMetalForMoney(game['A'], 1);
  OfferMetalForMoney(game['B'], 2);
  // This offer is built directly and not by CreateOffer, so the market has never listed it.
  const MarketOffer stray(game['A']);

  market.DeleteOffer(stray);
  ASSERT_EQ(market.Offers().size(), 2u);
  EXPECT_EQ(market.Offers()[0]->MaxUnits, 1);
  EXPECT_EQ(market.GetFiltered(game['B'], game['A']).size(), 1u);
}

TEST(Market, WarAndEmbargoHideOffersButOnlyOnceTheyAreActive) {
  TestWorld game({"ABCD"}, EconomyData());
  const MarketController& market = game->Market();
  std::vector<MarketOffer*> offers;
  for (Nation* nation : game->Nations()) offers.push_back(&OfferMetalForMoney(*nation, 1));
  game.Sign(ContractKind::War, 'A', 'B');
  game.Sign(ContractKind::TradeEmbargo, 'C', 'A');
  // The declaration to D is only sent, not signed, so D's offer is still visible to A. The war
  // with B and the embargo by C are in force and hide theirs.
  game['A'].Diplomacy.Send(ContractKind::War, game['D']);

  EXPECT_THAT(market.GetFilteredExcept(game['A'], game['A']), ElementsAre(offers[3]));
  const auto soldBy = [&](char seller) {
    return [&, seller](const MarketOffer& offer) { return &offer.Seller == &game[seller]; };
  };
  // The extra condition can only narrow the result: asking for B's offers does not bring back what
  // the war hides.
  EXPECT_THAT(market.GetFilteredExcept(game['A'], game['A'], soldBy('D')), ElementsAre(offers[3]));
  EXPECT_THAT(market.GetFilteredExcept(game['A'], game['A'], soldBy('B')), IsEmpty());
  EXPECT_THAT(market.GetFiltered(game['A'], game['B']), IsEmpty());
  // Without the exception A also finds its own offer, next to D's.
  EXPECT_THAT(market.GetFiltered(game['A'], game->Nations(), {ResourceKind::Metal}),
              ElementsAre(offers[0], offers[3]));
  EXPECT_THAT(market.GetFiltered(game['A'], game->Nations(), {ResourceKind::Oil}), IsEmpty());

  // Similar offers share seller, goods and price, whatever their units. The one at 3 money differs
  // in price, D's differs in seller, and the offer asked about is not listed as similar to itself.
  OfferMetalForMoney(game['A'], 2).CostsPerUnit = 3;
  EXPECT_THAT(market.GetSimilarOffers(OfferMetalForMoney(game['A'], 2)), ElementsAre(offers[0]));
}

}  // namespace
}  // namespace hexfront
