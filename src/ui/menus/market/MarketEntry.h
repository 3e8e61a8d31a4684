#pragma once

#include "base/Ref.h"

namespace hexfront {

class Game;
class MarketOffer;
class Widget;

// One offer in the market menu. The list lends it a row for as long as it is in sight.
class MarketEntry {
public:
  MarketEntry(Game& game, MarketOffer& offer);

  // The row's bar compares the offer with the largest one in the list.
  void ShowIn(Widget& row, float largestUnits) const;
  // The player's own offer is edited, any other bought from.
  void Click() const;

private:
  void ShowAffordable(Widget& row) const;

  Game& game;
  Ref<MarketOffer> linkedOffer;
};

}  // namespace hexfront
