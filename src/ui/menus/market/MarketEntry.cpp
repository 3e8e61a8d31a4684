/*
 * Fills a list row with one offer and opens the fitting popup when the row is clicked. ShowIn and
 * Click both do nothing once the link to the offer is empty; ShowAffordable relies on ShowIn
 * having tested that.
 */
#include "ui/menus/market/MarketEntry.h"

#include <cmath>

#include "base/Numbers.h"
#include "rules/economy/MarketOffer.h"
#include "ui/Flags.h"
#include "ui/Game.h"
#include "ui/menus/Standing.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/Nation.h"

namespace hexfront {
namespace {

// The row needs three widgets for each id: the id itself for the figure, and the same with "-icon"
// and "-name".
void ShowGoods(Widget& row, const std::string& id, const Resource& resource, float units) {
  row.Get<Label>(id).SetText(FixedText(units, 2));
  row.Get<Image>(id + "-icon").SetPicture(resource.Icon());
  row.Get<Label>(id + "-name").SetText(resource.ResourceName());
}

}  // namespace

MarketEntry::MarketEntry(Game& game, MarketOffer& offer) : game(game), linkedOffer(&offer) {}

void MarketEntry::ShowIn(Widget& row, float largestUnits) const {
  if (!linkedOffer) return;
  const MarketOffer& offer = *linkedOffer;
  ShowFlag(row.Get<Image>("seller"), offer.Seller);
  ShowStanding(row.Get<Label>("standing"), offer.Seller, game.PlayedNation());
  ShowGoods(row, "selling", offer.Seller.GetResource(offer.Offering), offer.MaxUnits);
  ShowGoods(row, "price", offer.Seller.GetResource(offer.WannaHave), offer.CostsPerUnit);
  ShowAffordable(row);
  row.Get<ProgressBar>("share").SetValue(offer.MaxUnits / largestUnits);
  row.Get<Label>("action").SetText(offer.Seller.IsPlayers() ? "Edit" : "Buy");
  // The handler holds its own copy of the entry, so it does not depend on where the list keeps the
  // original.
  row.As<Button>().Clicked = [entry = *this] { entry.Click(); };
}

void MarketEntry::Click() const {
  if (!linkedOffer) return;
  if (linkedOffer->Seller.IsPlayers()) {
    game.Popups().CreatePopupCreateOffer(game.PlayedNation(), linkedOffer);
  } else {
    game.Popups().CreatePopupBuyOffer(game.PlayedNation(), *linkedOffer);
  }
}

void MarketEntry::ShowAffordable(Widget& row) const {
  const MarketOffer& offer = *linkedOffer;
  // The player's stock of what the seller wants. With 10 in stock, a price of 3 and 5 units on
  // offer, all would cost 15, so the label shows 3.33. The division is reached only if the means
  // are positive yet below the full price, which rules out a price of 0.
  const float means = game.PlayedNation().GetResource(offer.WannaHave).Amount;
  auto& affordable = row.Get<Label>("affordable");
  const auto say = [&](std::string_view text, std::string_view color) {
    affordable.SetText(text);
    affordable.SetColor(row.ThemeColor(color));
  };

  if (offer.Seller.IsPlayers()) {
    // The empty text also clears what the row showed for an earlier offer.
    say("", "text");
  } else if (means >= offer.MaxUnits * offer.CostsPerUnit) {
    say("All", "good");
  } else if (means > 0) {
    // Rounded down, so that the figure can be bought as it is shown.
    say(FixedText(std::floor(means / offer.CostsPerUnit * 100) / 100, 2), "text");
  } else {
    say("None", "bad");
  }
}

}  // namespace hexfront
