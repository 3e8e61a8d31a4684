#pragma once

#include <vector>

#include "ui/menus/FullscreenMenu.h"
#include "ui/menus/market/GoodsToggles.h"

namespace hexfront {

class MarketOffer;
class Nation;

// The market menu: the offers that are open to the player, the largest first, filtered by seller and by
// goods.
class PopupMarket final : public FullscreenMenu {
public:
  explicit PopupMarket(Game& game);

  void Show(Nation& shown);
  // Brings the menu up to date, if it is open, after an offer has changed.
  static void ShowAgain(Game& game);

private:
  void UpdateEntries();
  std::vector<Nation*> GetChosenSellers() const;
  void CreateEntries(const std::vector<MarketOffer*>& offers);
  void ExplainEmptyList(bool empty);
  void Toggle_Changed();
  void Btn_CreateOffer_Click();

  Nation* nation = nullptr;
  List& grid = Get<List>("offers");
  Label& titleOffers = Get<Label>("title");
  Toggle& toggleAll = Get<Toggle>("all");
  Toggle& toggleAllied = Get<Toggle>("allied");
  Toggle& toggleYours = Get<Toggle>("yours");
  GoodsToggles togglesGoods{Get("goods"), [this] { Toggle_Changed(); }};
};

}  // namespace hexfront
