/*
 * Edits one of the player's offers or makes a new one. Show loads the offer or the defaults into
 * the inputs, and nothing reaches the market until Create_Click or Delete_Click, so cancelling
 * leaves it as it was. Both of these end in ReturnToMarket, which refreshes the market menu and
 * closes the popup.
 */
#include "ui/menus/market/PopupOfferCreate.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "rules/economy/MarketController.h"
#include "ui/Game.h"
#include "ui/menus/market/PopupMarket.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Every offer made here trades one to one: 5 units sold bring in 5 units of the payment.
constexpr float PlayersPrice = 1;

// An offer holds no more units than a stock can, so that a savegame can always hold it.
float Units(float typed) {
  return std::min(typed, Resource::LargestAmount);
}

// The player never has two offers that differ only in their units.
void MergeIntoSimilarOffer(MarketController& market, const MarketOffer& offer) {
  const MarketController::OfferList similar = market.GetSimilarOffers(offer);
  if (similar.empty()) return;
  // If 30 units are on offer already and 20 are added, the older offer grows to 50 and the given
  // one is deleted. The caller must not use the given offer afterwards.
  similar.front()->MaxUnits = Units(similar.front()->MaxUnits + offer.MaxUnits);
  market.DeleteOffer(offer);
}

}  // namespace

PopupOfferCreate::PopupOfferCreate(Game& game) : PopupGeneral(game, "menus/market/offer-create") {
  btnCreate.Clicked = [this] { Create_Click(); };
  buttonDelete.Clicked = [this] { Delete_Click(); };
  Get<Button>("cancel").Clicked = [this] { Cancel_Click(); };
}

void PopupOfferCreate::Show(Nation& seller, MarketOffer* edited) {
  nation = &seller;
  offer = edited;
  windowCaption.SetText(edited ? "Edit offer" : "Create offer");
  btnCreate.SetText(edited ? "Update" : "Create");
  buttonDelete.SetActive(edited != nullptr);
  togglesSell.Choose(edited ? edited->Offering : ResourceKind::Metal);
  togglesPrice.Choose(edited ? edited->WannaHave : ResourceKind::Money);
  inputAmountToSell.SetAmount(edited ? edited->MaxUnits : 0);
  // Choosing the toggles runs no handler, so the range and the texts are set by this call. It
  // comes last, as it reads the toggles and the amount.
  Goods_Changed();
}

void PopupOfferCreate::Goods_Changed() {
  // The slider spans the stock of the goods now chosen. The amount itself is kept, even if the new
  // stock is smaller.
  inputAmountToSell.SetRange(nation->GetResource(togglesSell.Chosen()).Amount);
  DescribeOffer();
}

void PopupOfferCreate::DescribeOffer() {
  const Resource& goods = nation->GetResource(togglesSell.Chosen());
  const Resource& payment = nation->GetResource(togglesPrice.Chosen());
  const float amount = inputAmountToSell.Amount();
  Get<Label>("terms/text")
      .SetText(fmt::format("Each unit of {} that is bought earns us {} {}.", goods.ResourceName(),
                           FloatText(PlayersPrice), payment.ResourceName()));

  const std::string stock = fmt::format("{} {}", FixedText(goods.Amount, 2), goods.ResourceName());
  Get<Label>("stock/text").SetText(fmt::format("We have {}. Nothing is set aside until it is sold.", stock));
  Get<Label>("shortage/text")
      .SetText(fmt::format("We have only {}. Each round, the offer shrinks to our stock.", stock));
  // One of the two remarks is always hidden. An amount of 80 with 50 in stock shows the shortage,
  // yet the offer can still be made.
  Get("stock").SetActive(amount <= goods.Amount);
  Get("shortage").SetActive(amount > goods.Amount);
  btnCreate.SetInteractable(amount > 0);
}

void PopupOfferCreate::Create_Click() {
  // An offer of nothing is neither made nor kept.
  if (!(inputAmountToSell.Amount() > 0)) return;
  MarketController& market = game.World().Market();
  // An edited offer is overwritten in place. A new one is created only now, and all four values
  // are set before it is compared with similar offers.
  MarketOffer& made = offer ? *offer : market.CreateOffer(*nation);
  made.MaxUnits = Units(inputAmountToSell.Amount());
  made.CostsPerUnit = PlayersPrice;
  made.Offering = togglesSell.Chosen();
  made.WannaHave = togglesPrice.Chosen();
  MergeIntoSimilarOffer(market, made);
  ReturnToMarket();
}

void PopupOfferCreate::Delete_Click() {
  // If the offer is gone already, there is nothing to delete and the popup just returns.
  if (offer) game.World().Market().DeleteOffer(*offer);
  ReturnToMarket();
}

void PopupOfferCreate::ReturnToMarket() {
  PopupMarket::ShowAgain(game);
  Close();
}

}  // namespace hexfront
