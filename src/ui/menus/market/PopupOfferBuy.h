#pragma once

#include "ui/menus/AmountPicker.h"
#include "ui/popups/PopupGeneral.h"

namespace hexfront {

class MarketOffer;
class Nation;

// Buys a part of another nation's offer, or all of it.
class PopupOfferBuy final : public PopupGeneral {
public:
  explicit PopupOfferBuy(Game& game);

  void Show(Nation& buyer, MarketOffer& shown);

private:
  void OnFrame(float frameTime) override;
  void Amount_Changed();
  void Buy_Click();
  void BuyAll_Click();
  void Cancel_Click() { Close(); }

  Nation* nation = nullptr;
  Ref<MarketOffer> offer;
  AmountPicker inputBuy{*this, /*decimals=*/2, [this] { Amount_Changed(); }};
  Label& txtPriceTotal = Get<Label>("total");
  Button& btnBuy = Get<Button>("buy");
};

}  // namespace hexfront
