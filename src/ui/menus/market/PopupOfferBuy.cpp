/*
 * Lets the player pick an amount of another nation's offer and trades it. Show links buyer and
 * offer, Amount_Changed keeps the total and the buy button in step with the input, and Buy_Click
 * does the trade. The offer can vanish while the popup is open, so each handler that uses it tests
 * the link first, and OnFrame closes the popup once it is empty.
 */
#include "ui/menus/market/PopupOfferBuy.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "rules/economy/MarketController.h"
#include "ui/Flags.h"
#include "ui/Game.h"
#include "ui/menus/market/PopupMarket.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Serves both sides of the trade: the figure is the units on offer for one and the price per unit
// for the other. The stock is the buyer's in both cases.
void ShowTradeSide(Widget& side, const Resource& stock, float figure) {
  side.Get<Image>("icon").SetPicture(stock.Icon());
  side.Get<Label>("figure").SetText(FixedText(figure, 2));
  side.Get<Label>("name").SetText(stock.ResourceName());
  side.Get<Label>("stock").SetText("We have " + FixedText(stock.Amount, 2));
}

}  // namespace

PopupOfferBuy::PopupOfferBuy(Game& game) : PopupGeneral(game, "menus/market/offer-buy") {
  btnBuy.Clicked = [this] { Buy_Click(); };
  Get<Button>("buy-all").Clicked = [this] { BuyAll_Click(); };
  Get<Button>("cancel").Clicked = [this] { Cancel_Click(); };
}

void PopupOfferBuy::Show(Nation& buyer, MarketOffer& shown) {
  nation = &buyer;
  offer = &shown;
  ShowFlag(Get<Image>("seller"), shown.Seller);
  ShowTradeSide(Get("selling"), buyer.GetResource(shown.Offering), shown.MaxUnits);
  ShowTradeSide(Get("price"), buyer.GetResource(shown.WannaHave), shown.CostsPerUnit);
  inputBuy.SetLimit(shown.MaxUnits);
  // Sets total and button for the starting amount, before any input.
  Amount_Changed();
}

// The market beneath takes input too, so another of these popups may have bought the offer up.
void PopupOfferBuy::OnFrame(float /*frameTime*/) {
  if (!offer) Close();
}

void PopupOfferBuy::Amount_Changed() {
  if (!offer) return;
  const float total = offer->CostsPerUnit * inputBuy.Amount();
  txtPriceTotal.SetText(fmt::format("(Total costs: {})", FloatText(total)));
  // Too high a total is only coloured. The button stays usable, and Buy_Click then explains why
  // the trade fails.
  txtPriceTotal.SetColor(ThemeColor(total > nation->GetResource(offer->WannaHave).Amount ? "bad" : "text"));
  btnBuy.SetInteractable(inputBuy.Amount() > 0);
}

void PopupOfferBuy::Buy_Click() {
  inputBuy.EndEditing();
  if (!offer) return;
  // An empty or unreadable amount reads as 0, and buying nothing is no trade.
  if (!(inputBuy.Amount() > 0)) return;
  MarketController& market = game.World().Market();
  if (!market.CanBuy(*offer, inputBuy.Amount(), *nation, /*updateBuyersRes=*/true,
                     /*updateSellersRes=*/true)) {
    game.Popups().CreatePopupInfo("Information",
                                  "Your nation does not have enough ressources for this trade.",
                                  /*showLater=*/false, {nation});
    return;
  }

  // An offer that is sold out is gone after the trade.
  Nation& seller = offer->Seller;
  // From here on only the seller is used, not the offer. The market menu is refreshed after the
  // trade, so that it lists what is left.
  market.LetBuy(*offer, inputBuy.Amount(), *nation);
  game.RefreshNationPanel();
  seller.UpdateNationalResources();
  PopupMarket::ShowAgain(game);
  Close();
}

void PopupOfferBuy::BuyAll_Click() {
  if (!offer) return;
  inputBuy.SetAmount(offer->MaxUnits);
  // Brings the total up to date first, because the popup stays open with this amount if Buy_Click
  // refuses the trade.
  Amount_Changed();
  Buy_Click();
}

}  // namespace hexfront
