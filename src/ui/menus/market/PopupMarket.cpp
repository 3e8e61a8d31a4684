/*
 * Lists the market's offers after filtering them by seller and by goods. Everything leads to
 * UpdateEntries, which asks the market anew, sorts the result and hands it to the list: the first
 * Show, each change of a toggle, and ShowAgain, which other popups call after a trade or an edit.
 * Show has to set the nation before any of the others run.
 */
#include "ui/menus/market/PopupMarket.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Lists.h"
#include "rules/diplomacy/ContractAlliance.h"
#include "rules/economy/MarketController.h"
#include "ui/Game.h"
#include "ui/menus/market/MarketEntry.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr const char* MarketHelp =
    "Trade menu\n\n"
    "This menu shows the world market. All nations can exchange ressources here.\n\n"
    "You cannot see any offers from nations that you are in war with or that sent you an embargo before.";

void SortEntries(std::vector<MarketOffer*>& offers) {
  // CreateEntries relies on this order, as it takes the first offer for the largest. Offers of
  // equal size keep the order in which the market gave them.
  std::ranges::stable_sort(offers, std::greater(), &MarketOffer::MaxUnits);
}

}  // namespace

PopupMarket::PopupMarket(Game& game) : FullscreenMenu(game, "menus/market/market", MarketHelp) {
  for (Toggle* toggle : {&toggleAll, &toggleAllied, &toggleYours}) {
    toggle->Changed = [this] { Toggle_Changed(); };
  }
  Get<Button>("create-offer").Clicked = [this] { Btn_CreateOffer_Click(); };
}

void PopupMarket::Show(Nation& shown) {
  nation = &shown;
  UpdateEntries();
}

void PopupMarket::ShowAgain(Game& game) {
  if (auto* market = game.Popups().Find<PopupMarket>()) market->UpdateEntries();
}

void PopupMarket::UpdateEntries() {
  std::vector<MarketOffer*> offers =
      game.World().Market().GetFiltered(*nation, GetChosenSellers(), togglesGoods.SwitchedOn());
  SortEntries(offers);
  CreateEntries(offers);
  titleOffers.SetText(fmt::format("Global Market ({} offers found)", offers.size()));
  ExplainEmptyList(offers.empty());
}

std::vector<Nation*> PopupMarket::GetChosenSellers() const {
  // "All" overrides the other two toggles. If none of the three is on, the list of sellers stays
  // empty.
  if (toggleAll.IsOn()) return game.World().Nations();

  std::vector<Nation*> sellers;
  if (toggleAllied.IsOn()) {
    for (const ContractAlliance* alliance : nation->Diplomacy.GetActiveContracts<ContractAlliance>()) {
      // An alliance counts the player's nation among its members. It is left out here, because the
      // toggle for the player's own offers decides about it.
      std::ranges::remove_copy(alliance->Members(), std::back_inserter(sellers), nation);
    }
  }
  if (toggleYours.IsOn()) sellers.push_back(nation);
  return sellers;
}

void PopupMarket::CreateEntries(const std::vector<MarketOffer*>& offers) {
  std::vector<MarketEntry> entries;
  entries.reserve(offers.size());
  for (MarketOffer* offer : offers) entries.emplace_back(game, *offer);
  const float largestUnits = offers.empty() ? 0 : offers.front()->MaxUnits;
  // The entries move into the callback, which fills rows by index later on, after this method has
  // returned.
  grid.Show(Count(offers), [entries = std::move(entries), largestUnits](Widget& row, int index) {
    entries[index].ShowIn(row, largestUnits);
  });
}

void PopupMarket::ExplainEmptyList(bool empty) {
  // Tells an empty market from filters that let nothing through: only with all sellers and every
  // tradable resource chosen is the market itself without offers.
  const bool unfiltered = toggleAll.IsOn() && togglesGoods.SwitchedOn().size() == TradableResources.size();
  grid.SetActive(!empty);
  Get("captions").SetActive(!empty);
  Get("no-offers").SetActive(empty && unfiltered);
  Get("no-match").SetActive(empty && !unfiltered);
}

void PopupMarket::Toggle_Changed() {
  UpdateEntries();
  // Only a new filter returns to the top; ShowAgain leaves this step out.
  grid.ScrollToStart();
}

void PopupMarket::Btn_CreateOffer_Click() {
  game.Popups().CreatePopupCreateOffer(*nation, nullptr);
}

}  // namespace hexfront
