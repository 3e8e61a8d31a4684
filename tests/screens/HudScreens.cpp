/*
 * Builds the table entries for the display shown during play, each pairing a name with a function
 * that leads a game to that state and the ids of the controls that must then be shown. Every
 * opener starts from Begin, which resumes the shared midgame savegame. It has to come first,
 * because it replaces the world and with it any change already made there. The other helpers then
 * write straight to the played nation or work the controls by tapping, and refresh the panel after
 * direct changes. Waits at the end let rows, news and tooltips fade in.
 */
#include "base/Lists.h"
#include "screens/Screens.h"
#include "screens/WaitingDivisions.h"
#include "ui/hud/Can_Game_UI_Code.h"
#include "ui/hud/Panel_News.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float RowFadeSeconds = 0.25f;

void Begin(TestGame& game) {
  game.PlayMidgame();
  game.App.StepFor(RowFadeSeconds);
}

// Walks the world's list backwards, so the nations that come last in it are the first to be used.
std::vector<Nation*> Strangers(TestGame& game) {
  std::vector<Nation*> others(game.World().Nations().rbegin(), game.World().Nations().rend());
  RemoveFirst(others, &game.Played());
  return others;
}

// Corps of mixed arms in the capital, on the corps tab, the first of them selected.
void OpenCorps(TestGame& game, std::initializer_list<int> sizes) {
  Begin(game);
  MilitaryController& military = game.World().Military();
  Production& production = game.Played().Production;
  for (const int size : sizes) {
    AddWaitingDivisions(game.Played(), size);
    // The waiting divisions are placed one by one as corps of their own and then united, so the
    // sizes 5, 2 and 3 place ten divisions and leave three corps.
    std::vector<Corps*> parts;
    parts.reserve(size);
    for (int i = 0; i < size; ++i) {
      parts.push_back(&military.PlaceNewCorps(
          production.TakePlacableDivision(*production.PlacableDivisions.back()), Capital(game)));
    }
    military.UniteCorps(parts);
  }
  game.TapProvince(Capital(game));
  game.Tap("corps-list/0");
}

void OpenCorps(TestGame& game) {
  OpenCorps(game, {5, 2, 3});
}

void OpenProvince(TestGame& game) {
  Begin(game);
  game.TapProvince(Capital(game));
  game.Tap("province-tab");
}

// Needs a running midgame with at least six other nations, since indices 0 to 5 are read without a
// check. The two contracts are sent by the others to the played nation, so they arrive as its
// requests.
void AddRequestsAndNews(TestGame& game, int waitingDivisions) {
  const std::vector<Nation*> others = Strangers(game);
  Can_Game_UI_Code& hud = game->Hud();
  RequestList& requests = game.World().Player().Requests;
  requests.CreateEntry(others[0]->Diplomacy.Send(ContractKind::Alliance, game.Played()));
  requests.CreateEntry(others[1]->Diplomacy.Send(ContractKind::NonAggression, game.Played()));
  hud.News().CreateNews("A nation (top) declared war to another nation (bottom).", {others[2], others[3]});
  hud.News().CreateNews("Two nations formed an alliance.", {others[4], others[5]});
  AddWaitingDivisions(game.Played(), waitingDivisions);
  // The entries above are made without touching a control, so the panel is refreshed by hand
  // before the wait for the fade.
  game->RefreshNationPanel();
  game.App.StepFor(FadeSeconds);
}

void OpenMissiles(TestGame& game) {
  game.Played().ICBMs = 12;
  game->RefreshNationPanel();
  game.Tap("open-missiles");
}

// Every panel at its largest, with both warnings and the figures of an empire.
void CrowdTheDisplay(TestGame& game) {
  Nation& nation = game.Played();
  // The shares are edited in a local variable and take effect through SetShares.
  IndustryShares shares = nation.Industry.Shares();
  shares.Supplies = 0;
  nation.Industry.SetShares(shares);
  nation.IncreaseResource(ResourceKind::Material, 123456);
  // Just below zero is enough for a debt, while the six-digit stock above tests the width of the
  // figures.
  nation.ResourceMoney.Amount = -1;
  // The stocks must be changed before this call, because it refreshes the panel that shows them.
  OpenMissiles(game);
  game.Tap("menu");
  AddRequestsAndNews(game, 8);
}

void TapAndWait(TestGame& game, std::string_view id) {
  game.Tap(id);
  game.App.StepFor(FadeSeconds);
}

}  // namespace

std::vector<ScreenCase> HudScreens() {
  // Open is a plain function pointer, so these lambdas cannot capture and take all they need from
  // the game. OpenScreen sets the canvas size before the opener runs and steps one frame after it,
  // so an opener may end on a bare tap.
  return {
      {"hud",
       Begin,
       {"round", "open-industry", "open-production", "open-research", "open-market", "open-diplomacy",
        "open-orders", "political-map", "diplomacy-map", "resources-map", "end-round", "menu"}},
      {"hud-province",
       [](TestGame& game) {
         OpenProvince(game);
         game.Tap("resources-map");
       },
       {"owner", "terrain-help", "build"}},
      {"hud-corps-unselected",
       [](TestGame& game) {
         OpenCorps(game);
         game.Tap("select-all");
       },
       {"select-all"}},
      {"hud-corps",
       [](TestGame& game) {
         OpenCorps(game);
         AddRequestsAndNews(game, 1);
       },
       {"corps-list/2", "select-all", "suspend", "auto-select", "requests/2", "message"}},
      {"hud-corps-large",
       [](TestGame& game) {
         // One of every kind, and some twice.
         OpenCorps(game, {2 * static_cast<int>(game.Data.Divisions.size()) - 4});
         // The size above grows with the data: ten kinds of division would give 2 * 10 - 4 = 16
         // divisions.
         game.Tap("corps-list/1");
       },
       {"corps-list/1", "unite"}},
      {"hud-crowded-corps",
       [](TestGame& game) {
         OpenCorps(game);
         // OpenCorps has already tapped row 0. The unite control is expected only in the cases
         // that tap row 1 as well.
         game.Tap("corps-list/1");
         CrowdTheDisplay(game);
       },
       {"unite", "aim-missile", "message", "requests/10", "industry-warning", "research-warning",
        "open-statistics", "save-and-quit", "surrender"}},
      {"hud-crowded-province",
       [](TestGame& game) {
         // The flag is set on this game's own data, which its world reads as it goes. The midgame
         // savegame is made from the shipped data and does not depend on it.
         game.Data.Debug_Mode = true;
         OpenProvince(game);
         CrowdTheDisplay(game);
       },
       {"build", "take-control"}},
      {"hud-relations",
       [](TestGame& game) {
         Begin(game);
         game.Tap("diplomacy-map");
         game.TapProvince(Capital(game));
         game.App.StepFor(FadeSeconds);
       },
       {"tooltip"}},
      {"hud-placing",
       [](TestGame& game) {
         Begin(game);
         AddRequestsAndNews(game, 2);
         // Index 3 is the fourth row, in step with the two contract requests and the two waiting
         // divisions just added, so a change to either count calls for another index.
         TapAndWait(game, "requests/3");
       },
       {"tooltip"}},
      {"hud-missile-target",
       [](TestGame& game) {
         Begin(game);
         OpenMissiles(game);
         TapAndWait(game, "aim-missile");
       },
       {"tooltip", "close-missiles"}},
      {"hud-stock-hint",
       [](TestGame& game) {
         Begin(game);
         TapAndWait(game, "stock-material");
       },
       {"tooltip"}},
      {"hud-terrain-help",
       [](TestGame& game) {
         OpenProvince(game);
         TapAndWait(game, "terrain-help");
       },
       {"help-title"}},
      {"hud-save-and-quit",
       [](TestGame& game) {
         Begin(game);
         game.Tap("menu");
         game.Tap("save-and-quit");
       },
       {"yes", "no"}},
      {"hud-saving-failed",
       [](TestGame& game) {
         Begin(game);
         // Makes the savegame path itself a folder with something in it, so that no file can be
         // written there and the save confirmed below fails.
         std::filesystem::create_directories(game->Savegames().SavegamePath() / "in the way");
         game.Tap("menu");
         game.Tap("save-and-quit");
         game.Tap("yes");
       },
       {"ok"}},
  };
}

}  // namespace hexfront
