#pragma once

#include "ui/menus/Showcase.h"
#include "ui/popups/PopupGeneral.h"

namespace hexfront {

// The first screen, and the one that every game returns to.
class PopupMainmenu final : public PopupGeneral {
public:
  explicit PopupMainmenu(Game& game);

private:
  void OfferContinue();
  void ListStores();

  void NewGame_Click(bool scenario);
  void Continue_Click();
  void AskToOpen(const StorePage& page);
  void TurnCarousel(int steps);

  Showcase showcase;
  int screenIndex = 0;
};

}  // namespace hexfront
