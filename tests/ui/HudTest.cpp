/*
 * Plays the in-game interface as a player would, tapping widgets by id and reading back what the
 * panels show. A shared fixture puts nation A in charge of a one-row map, and its helpers change
 * the world and then step the app, because rows and panels follow the world at a refresh or a
 * step. The tests cover locked buttons, saving and quitting, stock figures, missiles, requests,
 * news and tooltips. Several depend on elapsed time, so the lengths passed to StepFor matter as
 * much as the order of the taps.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "mapview/MapView.h"
#include "screens/TestGame.h"
#include "screens/WaitingDivisions.h"
#include "ui/hud/Can_Game_UI_Code.h"
#include "ui/hud/Can_Tooltips.h"
#include "ui/hud/Panel_Nation_Code.h"
#include "ui/hud/Panel_News.h"
#include "ui/hud/Panel_Requests.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

// The world stays with the fixture after it is played, so a test can change it and call
// game.Play(world) again. That replaces the game the constructor started, and it is how wars,
// missiles and debug mode get into play here.
class Hud : public testing::Test {
protected:
  Hud() {
    world.PlayAs('A');
    game.Play(world);
  }

  bool IsUsable(std::string_view id) { return game.Find<Button>(id).IsInteractable(); }
  // Reads the selected state that marks a chosen map mode, not whether the pointer is down on the
  // button.
  bool IsPressed(std::string_view id) { return game.Find<Button>(id).IsSelected(); }
  MapmodeKind Mapmode() { return game->Map().CurrentMapmode(); }

  // Rebuilds the nation panel and then runs a frame. Tests that write directly to a nation's
  // fields call this before they look at the panel.
  void Refresh() {
    game->RefreshNationPanel();
    game.App.Step();
  }

  // Kinds are counted from 0 in each call: two waiting divisions are kinds 0 and 1, while two
  // calls for one each give kind 0 twice.
  void AddWaiting(int count) {
    AddWaitingDivisions(game.Played(), count);
    Refresh();
  }

  // A hidden panel gives an empty list, so ElementsAre() holds whether the panel is gone or just
  // has no rows. Labels come in the order the rows are shown.
  std::vector<std::string> RequestLabels() {
    std::vector<std::string> labels;
    if (!game.IsShown("requests")) return labels;
    for (Widget* row : game.Find("requests").ShownChildren())
      labels.push_back(row->Get<Label>("label").Text());
    return labels;
  }

  // Sends the contract to the played nation and enters the request by hand, as no round runs to
  // deliver it. It steps nothing, so callers step the app before they read the rows.
  Diplomacy::Message Offer(ContractKind kind, char sender) {
    Diplomacy::Message offer = game[sender].Diplomacy.Send(kind, game.Played());
    game.World().Player().Requests.CreateEntry(offer);
    return offer;
  }

  // Needs the control menu closed, since a tap on the menu button toggles it and would otherwise
  // hide the entry tapped next.
  void SaveAndQuit() {
    game.Tap("menu");
    game.Tap("save-and-quit");
    game.Tap("yes");
  }

  // Each letter is a province named after its owner: columns 0 and 1 are A's, 2 and 3 are B's, 4
  // is C's and 5 is D's. The column numbers passed to game.At throughout the tests rely on this.
  TestWorld world{{"AABBCD"}};
  TestGame game;
};

TEST_F(Hud, EndingTheRoundLocksTheButtonAndThenShowsTheNewRound) {
  EXPECT_EQ(game.TextOf("round"), "Round 0");
  game.Tap("end-round");
  EXPECT_FALSE(IsUsable("end-round"));
  game.AwaitRound();
  game.DismissPopups();
  EXPECT_EQ(game.TextOf("round"), "Round 1");
  EXPECT_TRUE(IsUsable("end-round"));

  // With no round running, the flag alone has to lock the button at the next step.
  game.World().IsCalculating = true;
  game.App.Step();
  EXPECT_FALSE(IsUsable("end-round"));
}

TEST_F(Hud, APopupLocksTheButtonsAndClosesTheControlMenu) {
  const auto ids = {"political-map", "diplomacy-map", "resources-map", "end-round",     "menu",
                    "build",         "owner",         "province-tab",  "open-industry", "open-orders"};
  // The province is selected and the menu opened before the popup comes, so that the side menu's
  // buttons are put to the test along with the permanent ones.
  game.TapProvince(game.At(0));
  game.Tap("menu");
  ASSERT_TRUE(game.IsShown("surrender"));

  game->Popups().CreatePopupInfo("Title", "Text");
  game.App.Step();
  // The surrender entry stands for the whole control menu: it was on show a moment ago and must
  // vanish with it.
  EXPECT_FALSE(game.IsShown("surrender"));
  for (const char* id : ids) EXPECT_FALSE(IsUsable(id)) << id;
  game.Tap("ok");
  for (const char* id : ids) EXPECT_TRUE(IsUsable(id)) << id;
}

TEST_F(Hud, SaveAndQuitLeavesOnlyAGameThatWasSaved) {
  const std::filesystem::path savegame = game->Savegames().SavegamePath();
  // A directory at the savegame's own path makes the save fail, and the folder inside it keeps
  // even a plain remove from clearing the way.
  std::filesystem::create_directories(savegame / "in the way");
  SaveAndQuit();
  ASSERT_TRUE(game->HasWorld());
  game.Tap("ok");
  EXPECT_TRUE(IsUsable("end-round"));

  std::filesystem::remove_all(savegame);
  // The menu can be opened afresh here because the popup about the failed save closed it.
  SaveAndQuit();
  EXPECT_FALSE(game->HasWorld());
  EXPECT_TRUE(game->Savegames().HasSavegame());
}

TEST_F(Hud, NothingOfOneGameShowsInTheNext) {
  Offer(ContractKind::Alliance, 'B');
  game->Hud().News().CreateNews("Old news", {});
  game.TapProvince(game.At(0));
  game.Tap("resources-map");
  game.Tap("diplomacy-map");
  const auto leftovers = {"requests", "message", "sidemenu", "tooltip"};
  // Each item has to be on show first, or its absence in the next game would prove nothing.
  for (const char* id : leftovers) ASSERT_TRUE(game.IsShown(id)) << id;
  // Diplomacy takes the place of the political map, while the resources button stays pressed
  // beside it. The next game must reset both.
  ASSERT_TRUE(IsPressed("resources-map") && IsPressed("diplomacy-map") && !IsPressed("political-map"));

  SaveAndQuit();
  game.Play(world);
  for (const char* id : leftovers) EXPECT_FALSE(game.IsShown(id)) << id;
  EXPECT_TRUE(IsPressed("political-map") && !IsPressed("diplomacy-map") && !IsPressed("resources-map"));
}

TEST_F(Hud, AStockTakesTheColourOfItsRate) {
  Nation& nation = game.Played();
  // A rate of zero counts as bad, and figures are rounded to one decimal: 0.26 reads 0.3 and an
  // amount of 12.345 reads 12.3. The amount takes its colour from the rate, not from its own size.
  for (const auto& [rate, text, color] :
       {std::tuple{-0.5f, "-0.5", "bad"}, {0.0f, "0.0", "bad"}, {0.26f, "0.3", "good"}}) {
    nation.ResourceMetal.Amount = 12.345f;
    nation.ResourceMetal.ProductionPerRound = rate;
    game->Hud().NationPanel().Show(nation);
    EXPECT_THAT(game.Texts("stock-metal"), ElementsAre("Metal", "12.3", text));
    for (const char* id : {"stock-metal/amount", "stock-metal/rate"}) {
      EXPECT_EQ(game.Find(id).GetColor(), game.Find(id).ThemeColor(color)) << id << ' ' << rate;
    }
  }
}

TEST_F(Hud, WarnsOfAnEconomyThatFallsShort) {
  Nation& nation = game.Played();
  // Opens the menu to read the two warnings, checks that each badge agrees with its warning, and
  // closes the menu again so that the next call starts from the same state.
  const auto warnings = [&] {
    Refresh();
    game.Tap("menu");
    const std::pair shown{game.IsShown("industry-warning"), game.IsShown("research-warning")};
    EXPECT_EQ(shown, std::pair(game.IsShown("industry-badge"), game.IsShown("research-badge")));
    game.Tap("menu");
    return shown;
  };
  EXPECT_EQ(warnings(), std::pair(false, false));
  nation.Production.BuildElse(nation.Production.TemplateICBM);
  // An item in production with no money left raises the industry warning alone. Research joins in
  // only once a technology is active.
  nation.ResourceMoney.Amount = 0;
  EXPECT_EQ(warnings(), std::pair(true, false));
  nation.Research.GetTech(TechKind::Infantry).SetActive(true);
  EXPECT_EQ(warnings(), std::pair(true, true));
}

TEST_F(Hud, MissilesAreAimedOneByOneUntilThePanelGoes) {
  world.Sign(ContractKind::War, 'A', 'B');
  world['A'].ICBMs = 2;
  game.Play(world);
  game.Tap("open-missiles");
  EXPECT_FALSE(IsUsable("open-missiles"));
  game.Tap("aim-missile");
  EXPECT_FALSE(game.IsShown("end-round") || game.IsShown("open-industry") || IsUsable("menu"));
  // Closing while aiming spends no missile, so both are still there for the second attempt.
  game.Tap("close-missiles");
  EXPECT_EQ(Mapmode(), MapmodeKind::Political);
  EXPECT_TRUE(IsUsable("open-missiles"));

  game.Tap("open-missiles");
  game.Tap("aim-missile");
  // Columns 2 and 3 belong to the enemy B. The first target leaves one missile of two, the second
  // leaves none, and the panel then goes by itself and gives the other buttons back.
  game.TapProvince(game.At(2));
  EXPECT_EQ(game.TextOf("missile-count"), "1");
  game.Tap("aim-missile");
  game.TapProvince(game.At(3));
  EXPECT_FALSE(game.IsShown("missiles"));
  EXPECT_TRUE(IsUsable("end-round") && IsUsable("menu"));
}

TEST_F(Hud, TheMissilePanelCountsWhatIsLeftToAimFromHeldLand) {
  Nation& us = game.Played();
  us.ICBMs = 4;
  // The count is missiles less targets: 4 - 2 = 2.
  for (const int target : {2, 3}) us.ICBMTargets.Add(&game.At(target));
  Refresh();
  EXPECT_EQ(game.TextOf("missile-count"), "2");

  for (const int held : {0, 1}) game.World().SetProvinceController(game.At(held), &game['B']);
  Refresh();
  EXPECT_FALSE(game.IsShown("missiles")) << "no land to fire from";
  // The land is given back so that the panel has one reason left to hide: four missiles and, with
  // the next two, four targets.
  for (const int held : {0, 1}) game.World().SetProvinceController(game.At(held), &us);
  for (const int target : {4, 5}) us.ICBMTargets.Add(&game.At(target));
  Refresh();
  EXPECT_FALSE(game.IsShown("missiles")) << "every missile has its target";
}

// Land lost while a target is being chosen: the panel stays, as its close button is the way back, and closing
// it hides it only when no missile is left; the next refresh finds nothing to fire from.
TEST_F(Hud, TheMissilePanelOutlastsTheLandUntilItIsClosedAndRefreshed) {
  world.Sign(ContractKind::War, 'A', 'B');
  world['A'].ICBMs = 2;
  game.Play(world);
  game.Tap("open-missiles");
  game.Tap("aim-missile");
  for (const int held : {0, 1}) game.World().SetProvinceController(game.At(held), &game['B']);
  Refresh();
  // The refresh must not end the aiming, or the close button would have nothing to lead back from.
  ASSERT_EQ(Mapmode(), MapmodeKind::ICBM);
  EXPECT_TRUE(game.IsShown("close-missiles"));

  game.Tap("close-missiles");
  EXPECT_EQ(Mapmode(), MapmodeKind::Political);
  EXPECT_TRUE(game.IsShown("missiles")) << "two missiles are still to aim";
  Refresh();
  EXPECT_FALSE(game.IsShown("missiles"));
}

TEST_F(Hud, TheDebugButtonTakesOverTheOwnerOfTheSelectedProvince) {
  EXPECT_FALSE(game.IsShown("take-control"));
  world.Data.Debug_Mode = true;
  game.Play(world);
  AddWaiting(1);
  // No province is selected yet, so this tap leaves A in play.
  game.Tap("take-control");
  EXPECT_EQ(&game.Played(), &game['A']);
  game.TapProvince(game.At(2));
  game.Tap("take-control");
  EXPECT_EQ(&game.Played(), &game['B']);
  // The waiting division is A's, so its row may not follow the player to B.
  EXPECT_FALSE(game.IsShown("requests"));
}

TEST_F(Hud, DivisionsArePlacedFromTheirRowsSinglyOrAllAtOnce) {
  const auto name = [&](int kind) { return game.Data.Divisions[kind].DivisionName(); };
  AddWaiting(2);
  // AddWaiting has refreshed already. A second refresh must not list the same divisions twice.
  Refresh();
  EXPECT_THAT(RequestLabels(), ElementsAre("Place all divisions", name(0), name(1)));
  // Row 0 places all divisions, so row 1 is the first single one. Once it is placed, one division
  // remains and the row for all goes too.
  game.Tap("requests/1");
  EXPECT_TRUE(game.IsShown("tooltip"));
  game.TapProvince(game.At(0));
  EXPECT_EQ(game.At(0).CountCorps(), 1);
  EXPECT_THAT(RequestLabels(), ElementsAre(name(1)));

  AddWaiting(2);
  // One division left over and two new ones make three. The rows go at the tap, before a province
  // is chosen, and all three land on column 1.
  game.TapText("Place all divisions");
  EXPECT_THAT(RequestLabels(), ElementsAre());
  game.TapProvince(game.At(1));
  EXPECT_EQ(game.At(1).CountCorps(), 3);
  EXPECT_THAT(RequestLabels(), ElementsAre());

  // The row of a division that is gone, as when its nation is, goes with it.
  AddWaiting(1);
  game.Played().Production.PlacableDivisions.clear();
  game.App.Step();
  EXPECT_THAT(RequestLabels(), ElementsAre());
}

TEST_F(Hud, WithNowhereToPlaceTheMapStaysAsItIsAndTheTappedRowGoes) {
  AddWaiting(2);
  for (const int column : {0, 1}) game.World().SetProvinceController(game.At(column), &game['B']);
  // Two divisions make three rows, the first being the one that places all. Each tap takes away
  // just the tapped row: 3, then 2, then 1.
  for (const std::size_t left : {2u, 1u}) {
    game.Tap("requests/0");
    EXPECT_EQ(Mapmode(), MapmodeKind::Political);
    EXPECT_EQ(RequestLabels().size(), left);
  }
}

TEST_F(Hud, TheRequestsKeepTheOrderInWhichTheyCame) {
  const std::string& division = game.Data.Divisions[0].DivisionName();
  AddWaiting(1);
  Offer(ContractKind::Alliance, 'B');
  AddWaiting(1);
  Offer(ContractKind::NonAggression, 'C');
  game.App.Step();
  // The row that places all divisions arrives with the second division and stands right before it,
  // not at the top of the list.
  EXPECT_THAT(RequestLabels(),
              ElementsAre(division, "Alliance", "Place all divisions", division, "Non-aggression pact"));
}

// A row ends in three ways here: its answered offer is tapped, its request is deleted, or its
// contract is destroyed. Refusing the offer is not enough, as all three rows are still listed
// afterwards.
TEST_F(Hud, TheRowOfAnOfferLastsAsLongAsItsRequestAndContract) {
  const auto alliance = Offer(ContractKind::Alliance, 'B');
  const auto pact = Offer(ContractKind::NonAggression, 'C');
  const auto otherPact = Offer(ContractKind::NonAggression, 'D');
  game.Played().Diplomacy.Refuse(*alliance);
  game.App.Step();
  EXPECT_THAT(RequestLabels(), ElementsAre("Alliance", "Non-aggression pact", "Non-aggression pact"));

  // Answered already, its popup closes itself as it opens, and the row goes as a tapped row does.
  game.Tap("requests/0");
  EXPECT_FALSE(game.IsShown("request"));
  EXPECT_THAT(game.World().Player().Requests.GetShownRequests(), ElementsAre(pact, otherPact));

  game.World().Player().Requests.DeleteEntry(otherPact);
  game.App.Step();
  EXPECT_THAT(RequestLabels(), ElementsAre("Non-aggression pact"));

  pact->RelatedContract->Destroy();
  game.App.StepFor(0.05f);
  EXPECT_FALSE(game.IsShown("requests"));
}

// An offer left open no longer awaits an answer once the round is over, and its row goes. A
// division stays listed until it is placed.
TEST_F(Hud, TheRoundRefusesOpenOffersAndKeepsWaitingDivisions) {
  const auto offer = Offer(ContractKind::Alliance, 'B');
  AddWaiting(1);
  game.PlayRound();
  EXPECT_FALSE(offer->AwaitsAnswer());
  EXPECT_THAT(RequestLabels(), ElementsAre(game.Data.Divisions[0].DivisionName()));
}

TEST_F(Hud, NewsTakeTurnsAndTheTurnButtonDropsTheWaitingOnes) {
  Panel_News& news = game->Hud().News();
  news.CreateNews("One", {&game['B'], &game['C']});
  for (const char* text : {"Two", "Three", "Four"}) news.CreateNews(text, {});
  game.App.StepFor(2.9f);
  EXPECT_THAT(game.Texts("news"), ElementsAre("News: 4", "One"));
  EXPECT_TRUE(game.IsShown("news/flags/1"));
  // At 3.2 seconds One is still leaving while Two comes in, so both cards exist and Two is the
  // second. By 4.0 seconds Two is alone, with Three and Four waiting.
  game.App.StepFor(0.3f);
  EXPECT_EQ(game.TextOf("news/1/message"), "Two");
  game.App.StepFor(0.8f);
  EXPECT_THAT(game.Texts("news"), ElementsAre("News: 2", "Two"));
  EXPECT_FALSE(game.IsShown("news/flags"));

  // The tap cuts Two short, so Three is up 0.9 seconds later. Ending the round then drops Four
  // from the queue but lets Three finish its time.
  game.Tap("message");
  game.App.StepFor(0.9f);
  game.Tap("end-round");
  EXPECT_THAT(game.Texts("news"), ElementsAre("News: 0", "Three"));
  game.App.StepFor(3);
  EXPECT_THAT(game.Texts("news"), ElementsAre());
}

TEST_F(Hud, ANewsItemSlidesAwayWithinItsFrame) {
  Panel_News& news = game->Hud().News();
  news.CreateNews("A nation sent us a contract: Gift", {});
  game.App.StepFor(1);
  const Rect frame = game.Find("news/card").Bounds();
  const auto below = [&] { return game.App.Screenshot().At(int(frame.x + 40), int(frame.Bottom() + 10)); };
  // The panel is switched off for a moment to learn the colour of the bare map at the sampled
  // point.
  news.SetActive(false);
  game.App.Step();
  const Pixel map = below();
  news.SetActive(true);
  game.App.StepFor(2.4f);
  // The point lies 10 below the frame. The card has to reach more than 20 below it, or an
  // unclipped card might miss the point and the comparison would pass for nothing.
  ASSERT_GT(game.Find("news/card").Bounds().Bottom(), frame.Bottom() + 20);
  EXPECT_EQ(below(), map);
}

TEST_F(Hud, AHelpTooltipDoesNotLightUpUnderThePointer) {
  game->Tooltips().ShowHelp("Title\n\nText");
  game.App.StepFor(1);
  const Rect area = game.Find("tooltip").Bounds();
  // The card must be clearly shorter than the tooltip's area, or the point 4 below the area's top
  // could lie on the card.
  ASSERT_LT(game.Find("tooltip/ground").Bounds().height, area.height - 20);
  // Above the card, where the tooltip's area holds nothing but takes the tap.
  const Vec2 bare{area.x + area.width / 2, area.y + 4};
  const Pixel before = game.App.Screenshot().At(int(bare.x), int(bare.y));
  game.Injector().MouseMove(bare);
  game.App.Step();
  EXPECT_EQ(game.App.Screenshot().At(int(bare.x), int(bare.y)), before);
}

TEST_F(Hud, ATooltipStaysForItsTimeOrUntilItIsTapped) {
  game->Tooltips().ShowHelp("Title\n\nText");
  game.App.StepFor(3);
  game.Tap("help-text");
  game.App.StepFor(0.6f);
  EXPECT_FALSE(game.IsShown("tooltip"));

  // Puts the pointer in the bottom left corner. The 100 high tooltip must then end at 720, the
  // screen's lower edge, instead of running past it.
  game.Injector().Tap({1, 719});
  game->Tooltips().CreateTooltip2("Brief");
  game.App.StepFor(1.9f);
  EXPECT_EQ(game.Find("tooltip").Bounds(), (Rect{0, 620, 200, 100}));
  game.App.StepFor(0.5f);
  // Nothing may be on show after this text: neither the brief tooltip, 2.4 seconds old by now, nor
  // a new one.
  game->Tooltips().CreateTooltip2("Broken|wide");
  EXPECT_FALSE(game.IsShown("tooltip"));
}

}  // namespace
}  // namespace hexfront
