/*
 * Trades on the global market through its popups and compares what they show with the offers and
 * stocks behind them. The fixture starts a game of four nations and has two ways to place an
 * offer: directly in the market for any seller, or through the dialog as the player. The tests
 * list and filter offers, buy them in part or whole, and create, merge, change and delete them.
 * Refused trades and unusable amounts must leave everything as it was.
 */
#include <gmock/gmock.h>

#include "rules/economy/MarketController.h"
#include "screens/TestGame.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The player, A, is allied with B and at war with D. Everybody has 200 of each good.
class MarketMenu : public testing::Test {
protected:
  using enum ResourceKind;

  MarketMenu() {
    TestWorld world({"ABCD"});
    world.PlayAs('A');
    world.Sign(ContractKind::War, 'D', 'A');
    world.Sign(ContractKind::Alliance, 'A', 'B');
    game.Play(world);
    for (Nation* nation : game.World().Nations()) {
      // Money is one of these goods too, so each nation can pay up to 200.
      for (const ResourceKind kind : TradableResources) nation->IncreaseResource(kind, 200);
      nation->UpdateNationalResources();
    }
  }

  MarketController& Market() { return game.World().Market(); }
  float Stock(char nation, ResourceKind kind) { return game[nation].GetResource(kind).Amount; }

  // Goes past the dialog and its checks, so a nation can offer more than it owns and its offers
  // are not merged. The price is in money per unit.
  void Offer(char seller, ResourceKind goods, float units, float price = 1) {
    MarketOffer& offer = Market().CreateOffer(game[seller]);
    offer.Offering = goods;
    offer.WannaHave = Money;
    offer.MaxUnits = units;
    offer.CostsPerUnit = price;
  }

  // The list starts with the largest offer, so that is the one opened. It shows the buy popup for
  // a foreign offer and the edit popup for the player's own.
  void OpenFirstOffer() {
    game.Tap("open-market");
    game.Tap("offers/0");
  }

  // Expects the market to be open already, and leaves the price as the dialog suggests it.
  void CreateOffer(const std::string& goods, std::string_view amount) {
    game.Tap("create-offer");
    game.Tap("sell/" + goods);
    game.Type("amount", amount);
    game.Tap("create");
  }

  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    // The next id comes from the number of rows read so far, and the loop ends at the first row
    // that is not shown.
    for (std::string row = "offers/0"; game.IsShown(row); row = fmt::format("offers/{}", rows.size())) {
      rows.push_back(game.TextOf(row + "/selling") + " " + game.TextOf(row + "/selling-name"));
    }
    return rows;
  }

  TestGame game;
};

TEST_F(MarketMenu, ListsTheLargestOfferFirstAndFiltersBySellerAndGoods) {
  Offer('A', Metal, 10);
  Offer('B', Oil, 40);
  Offer('C', Metal, 25);
  Offer('C', Material, 10);
  Offer('D', Metal, 99);
  game.Tap("open-market");
  // D's 99 metal would come first but is missing, as D is at war with the player. The two offers
  // of 10 come in the order in which they were made.
  EXPECT_THAT(Rows(), ElementsAre("40.00 Oil", "25.00 Metal", "10.00 Metal", "10.00 Material"));
  EXPECT_EQ(game.TextOf("title"), "Global Market (4 offers found)");

  // This tap switches off the sellers and empties the list. Allied then adds B's oil, yours adds
  // A's metal, and the tap on oil takes that kind of goods out again.
  game.Tap("all");
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(game.TextOf("title"), "Global Market (0 offers found)");
  game.Tap("allied");
  EXPECT_THAT(Rows(), ElementsAre("40.00 Oil"));
  game.Tap("yours");
  EXPECT_THAT(Rows(), ElementsAre("40.00 Oil", "10.00 Metal"));
  game.Tap("goods/oil");
  EXPECT_THAT(Rows(), ElementsAre("10.00 Metal"));
}

TEST_F(MarketMenu, BuyingAPartMovesTheGoodsAndThePayment) {
  Offer('C', Oil, 120, 1.5f);
  OpenFirstOffer();
  game.Type("amount", "-500");
  // The negative entry leaves the full offer standing: 120 units at 1.5 each cost 180.
  EXPECT_EQ(game.TextOf("amount"), "120.00");
  EXPECT_EQ(game.TextOf("total"), "(Total costs: 180)");

  // A quarter of 120 is 30 units for 45 money. A goes to 230 oil and 155 money, C to 170 and 245,
  // and 90 units stay on offer.
  game.SlideTo("slider", 0.25f);
  game.Tap("buy");
  EXPECT_THAT(Rows(), ElementsAre("90.00 Oil"));
  EXPECT_THAT((std::array{Stock('A', Oil), Stock('A', Money), Stock('C', Oil), Stock('C', Money)}),
              ElementsAre(230, 155, 170, 245));
  EXPECT_THAT(game.TextOf("stock-oil"), testing::HasSubstr("230"));
}

TEST_F(MarketMenu, BuyingEverythingTakesExactlyTheOffersUnits) {
  // Two decimals round the first of these down and the second up.
  for (const float units : {10.004f, 10.006f}) {
    for (const std::string_view button : {"buy-all", "buy"}) {
      const float before = Stock('A', Oil);
      Offer('C', Oil, units);
      OpenFirstOffer();
      // 11 is more than either offer holds, so this way must also end at the exact units and not
      // at the rounded 10.00 or 10.01 that two decimals would show.
      if (button == "buy") game.Type("amount", "11");
      game.Tap(button);
      EXPECT_THAT(Market().Offers(), IsEmpty()) << units << button;
      EXPECT_EQ(Stock('A', Oil), before + units) << units << button;
      game.Tap("close");
    }
  }
}

TEST_F(MarketMenu, ABuyPopupWhoseOfferWasBoughtUpMeanwhileCloses) {
  Offer('C', Oil, 50);
  OpenFirstOffer();
  // The market stays live beside the popup, and its row opens the same offer once more.
  const Rect row = game.Find("offers/0").Bounds();
  game.Injector().Tap({row.x + 4, row.y + row.height / 2});
  // The market itself and two buy popups for the same offer.
  ASSERT_EQ(game->Popups().ActivePopups().size(), 3);
  game.Tap("buy-all");
  EXPECT_EQ(Stock('A', Oil), 250);
  // The second popup learns of the sale in this step and closes, while the market under it stays
  // open.
  game.App.Step();
  EXPECT_FALSE(game.IsShown("buy"));
  EXPECT_TRUE(game.IsShown("create-offer"));
}

TEST_F(MarketMenu, ATradeThatEitherSideCannotCoverIsRefused) {
  // First the buyer falls short: 100 units at 3 cost 300 and A has 200. Then the seller does: the
  // price of 150 is covered, but C has 200 oil and not 300.
  for (const auto& [units, price] : {std::pair(100.0f, 3.0f), std::pair(300.0f, 0.5f)}) {
    Offer('C', Oil, units, price);
    const std::string before = SavegameText(game.World());
    OpenFirstOffer();
    game.Tap("buy-all");
    EXPECT_TRUE(game.ShowsText("Your nation does not have enough ressources for this trade."));
    EXPECT_EQ(SavegameText(game.World()), before);
    for (const char* button : {"ok", "cancel", "close"}) game.Tap(button);
    // A refused offer stays in the market, so it is cleared before the next pair is tried.
    Market().DeleteOffersOf(game['C']);
  }
}

TEST_F(MarketMenu, AnAmountThatIsNoPositiveNumberChangesNothing) {
  Offer('C', Oil, 50);
  Offer('A', Metal, 20);
  game.Tap("open-market");
  // The three popups that take an amount: buying a foreign offer, changing one's own and creating
  // a new one.
  for (const auto& [opener, button] :
       {std::pair("offers/0", "buy"), std::pair("offers/1", "create"), std::pair("create-offer", "create")}) {
    game.Tap(opener);
    for (const char* amount : {"", ".", "0.00", "inf"}) {
      // A good amount goes in first, so that each bad entry has to replace it and cannot pass
      // merely because the field was empty.
      game.Type("amount", "5");
      game.Type("amount", amount);
      game.Tap(button);
    }
    game.Tap("cancel");
    EXPECT_THAT(Rows(), ElementsAre("50.00 Oil", "20.00 Metal")) << opener;
  }
}

TEST_F(MarketMenu, OffersAreCreatedMergedChangedAndDeleted) {
  game.Tap("open-market");
  CreateOffer("metal", "30");
  CreateOffer("oil", "20");
  CreateOffer("metal", "12.5");
  // Offers of the same goods merge: 30 + 12.5 = 42.5 metal.
  EXPECT_THAT(Rows(), ElementsAre("42.50 Metal", "20.00 Oil"));

  game.Tap("offers/0");
  EXPECT_EQ(game.TextOf("title"), "Edit offer");
  // Changing the goods merges as well: the 42.5 turned into oil join the 20 already offered, which
  // makes 62.5.
  game.Tap("sell/oil");
  game.TapText("Update");
  EXPECT_THAT(Rows(), ElementsAre("62.50 Oil"));

  game.Tap("offers/0");
  game.Tap("price/material");
  game.TapText("Update");
  EXPECT_EQ(game.TextOf("offers/0/price") + game.TextOf("offers/0/price-name"), "1.00Material");
  EXPECT_THAT(Rows(), ElementsAre("62.50 Oil"));

  game.Tap("offers/0");
  game.Tap("delete");
  EXPECT_THAT(Market().Offers(), IsEmpty());
  EXPECT_TRUE(game.IsShown("no-offers"));
}

// As it could have been loaded.
TEST_F(MarketMenu, AnOfferAtTheLargestUnitsStaysThereWhenMoreIsAdded) {
  Offer('A', Metal, Resource::LargestAmount);
  game.Tap("open-market");
  CreateOffer("metal", "999999999");
  // The sum stops at the largest amount instead of growing past it, so the savegame written next
  // can still be loaded.
  EXPECT_EQ(Market().Offers().at(0)->MaxUnits, Resource::LargestAmount);
  EXPECT_NO_THROW(LoadWorld(game.World().Data(), 1, XmlDocument("savegame.xml", SavegameText(game.World()))));
}

}  // namespace
}  // namespace hexfront
