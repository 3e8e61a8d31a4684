/*
 * Prepares the states in which the orders menu and the popup for splitting a corps are shown. Each
 * case pairs a name with a function that brings a game there and a list of element names. The
 * functions build on one another: they play to the midgame first, change the world directly where
 * needed, and then tap through the menus as a player would.
 */
#include "ai/AIMain.h"
#include "ai/orders/StrategicManager.h"
#include "screens/Screens.h"
#include "screens/WaitingDivisions.h"

namespace hexfront {
namespace {

void OpenOrders(TestGame& game) {
  game.PlayMidgame();
  game.Tap("open-orders");
}

void ChooseKind(TestGame& game, std::string_view name) {
  OpenOrders(game);
  game.Tap("add");
  game.TapText(name);
}

void OpenGivenOrders(TestGame& game) {
  game.PlayMidgame();
  StrategicManager& manager = game.World().Player().StrategicManager();
  Nation* neighbour = game.Played().AI().GetNeighbours_Internal().at(0);
  manager.AddOrder(OrderKind::ProtectBorders);
  manager.AddOrder(OrderKind::ProtectBordersTo, neighbour, Armytype::NoGuards);
  manager.AddOrder(OrderKind::ProtectBeaches, nullptr, Armytype::GuardsOnly).SetActive(false);
  // The manager runs once before the menu opens, so the orders are shown as they stand after a
  // round, with the third one inactive.
  manager.DoNextRound();
  game.Tap("open-orders");
  game.Tap("orders/1");
}

void OpenSplit(TestGame& game) {
  game.PlayMidgame();
  Nation& nation = game.Played();
  Corps& corps = game.World().CreateCorps(nation, Capital(game));
  nation.Production.PlacableDivisions.clear();
  AddWaitingDivisions(nation, 9);
  // The exchange leaves the nation's list empty while the divisions are moved into the corps, so
  // none is both waiting and in the field.
  for (auto& division : std::exchange(nation.Production.PlacableDivisions, {})) {
    division->Modernizer.CalculateFinalValues(false);
    division->Organisation = division->MaxOrganisation * game->GetRandom().Range(0.4f, 1.0f);
    corps.AddDivision(std::move(division));
  }
  game->Popups().CreatePopupSplitCorps(corps);
}

}  // namespace

std::vector<ScreenCase> CommandScreens() {
  return {
      {"orders-none", OpenOrders, {"no-orders", "add", "help", "close"}},
      {"orders", OpenGivenOrders, {"orders/2/active", "remove", "add"}},
      {"orders-kinds",
       [](TestGame& game) {
         OpenOrders(game);
         game.Tap("add");
       },
       {"order-kinds/4", "back"}},
      {"orders-target",
       [](TestGame& game) { ChooseKind(game, "Protect borders to ..."); },
       {"nations/0", "neighbours", "back"}},
      {"orders-troops",
       [](TestGame& game) {
         ChooseKind(game, "Protect borders to ...");
         game.Tap("nations/0");
       },
       {"all-troops", "guards-only", "no-guards", "back", "add"}},
      {"orders-help",
       [](TestGame& game) {
         OpenOrders(game);
         game.Tap("help");
         game.App.StepFor(FadeSeconds);
       },
       {"help-title"}},
      {"split-corps", OpenSplit, {"staying/divisions/0", "leaving/empty", "confirm-split", "cancel"}},
      {"split-corps-chosen",
       [](TestGame& game) {
         OpenSplit(game);
         // The later row is tapped first. A division that leaves shortens the staying list, so
         // tapping row 1 first would make row 3 stand for another division.
         for (const char* row : {"staying/divisions/3", "staying/divisions/1"}) game.Tap(row);
       },
       {"leaving/divisions/1"}},
  };
}

}  // namespace hexfront
