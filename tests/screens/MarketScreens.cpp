/*
 * Builds the table entries for the market, from an empty list to the forms for buying and
 * offering. The openers resume the midgame and clear offers before the market is opened, so that
 * the rows they tap are predictable.
 */
#include "rules/economy/MarketController.h"
#include "screens/Screens.h"

namespace hexfront {
namespace {

void OpenMarket(TestGame& game) {
  game.PlayMidgame();
  // The played nation's own offers go, while those of the others stay. That is why the filter for
  // its own finds no match in market-no-match, although the market is not empty.
  game.World().Market().DeleteOffersOf(game.Played());
  game.Tap("open-market");
}

void OfferMaterial(TestGame& game, std::string_view amount) {
  OpenMarket(game);
  game.Tap("create-offer");
  game.Tap("sell/material");
  // The form is left open here, and a caller that wants the offer to exist taps create itself.
  game.Type("amount", amount);
}

}  // namespace

std::vector<ScreenCase> MarketScreens() {
  return {
      {"market",
       [](TestGame& game) {
         OfferMaterial(game, "250");
         game.Tap("create");
       },
       {"create-offer", "all", "allied", "yours", "goods/money", "offers/0", "help", "close"}},
      {"market-no-match",
       [](TestGame& game) {
         OpenMarket(game);
         game.Tap("all");
         game.Tap("yours");
       },
       {"no-match"}},
      {"market-no-offers",
       [](TestGame& game) {
         game.PlayMidgame();
         // This covers the played nation too, so OpenMarket is not needed.
         for (const Nation* nation : game.World().Nations()) game.World().Market().DeleteOffersOf(*nation);
         game.Tap("open-market");
       },
       {"no-offers"}},
      {"market-help",
       [](TestGame& game) {
         OpenMarket(game);
         game.Tap("help");
         game.App.StepFor(FadeSeconds);
       },
       {"help-title"}},
      {"market-buy",
       [](TestGame& game) {
         OpenMarket(game);
         game.Tap("offers/0");
         game.SlideTo("slider", 0.25f);
       },
       {"amount", "buy", "buy-all", "cancel"}},
      {"market-create-offer",
       [](TestGame& game) { OfferMaterial(game, "12.5"); },
       {"sell/oil", "price/oil", "amount", "create", "cancel"}},
      {"market-edit-offer",
       [](TestGame& game) {
         // An amount meant to exceed the stock, so that the reopened offer shows the shortage.
         OfferMaterial(game, "99999");
         game.Tap("create");
         game.Tap("offers/0");
       },
       {"shortage", "delete", "create"}},
  };
}

}  // namespace hexfront
