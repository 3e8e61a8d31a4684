#pragma once

#include "ui/menus/AmountPicker.h"
#include "ui/menus/market/GoodsToggles.h"
#include "ui/popups/PopupGeneral.h"

namespace hexfront {

class MarketOffer;
class Nation;

// Creates, changes or deletes one of the player's offers.
class PopupOfferCreate final : public PopupGeneral {
public:
  explicit PopupOfferCreate(Game& game);

  // Without an offer it makes a new one.
  void Show(Nation& seller, MarketOffer* edited);

private:
  void Goods_Changed();
  void DescribeOffer();
  void Create_Click();
  void Delete_Click();
  void Cancel_Click() { Close(); }
  void ReturnToMarket();

  Nation* nation = nullptr;
  Ref<MarketOffer> offer;
  GoodsToggles togglesSell{Get("sell"), [this] { Goods_Changed(); }};
  GoodsToggles togglesPrice{Get("price"), [this] { Goods_Changed(); }};
  AmountPicker inputAmountToSell{*this, /*decimals=*/2, [this] { DescribeOffer(); }};
  Label& windowCaption = Get<Label>("title");
  Button& btnCreate = Get<Button>("create");
  Button& buttonDelete = Get<Button>("delete");
};

}  // namespace hexfront
