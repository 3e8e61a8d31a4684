// The menus with long lists, at 1280 x 720, on the largest world while all its nations still live and each
// has every good on the market.

#include <benchmark/benchmark.h>

#include "base/Error.h"
#include "bench/LateGame.h"
#include "platform/window/Application.h"
#include "rules/economy/MarketController.h"
#include "ui/Game.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

using MenuOpener = void (*)(Game& game);

void OpenDiplomacy(Game& game) {
  game.Popups().CreatePopupDiplomacy(&game.PlayedNation());
}

void OpenMarket(Game& game) {
  game.Popups().CreatePopupMarket(game.PlayedNation());
}

void OpenStatistics(Game& game) {
  game.Popups().CreatePopupStats(/*globalMode=*/true, /*quitAfterClosed=*/false);
}

// Gives the player the first nation, because the menus are opened for the played nation, and then
// has every nation offer each tradable resource once.
std::unique_ptr<WorldController> MakeCrowdedWorld() {
  auto world = MakeLargestWorld();
  world->Player().SetControlling(world->Nations().front());
  // The fixed seed gives the same offers in every run, so that results can be compared.
  Random random(1);
  for (Nation* seller : world->Nations()) {
    for (const ResourceKind goods : TradableResources) {
      MarketOffer& offer = world->Market().CreateOffer(*seller);
      offer.Offering = goods;
      // No good is traded for itself: money asks for metal, and everything else asks for money.
      offer.WannaHave = goods == ResourceKind::Money ? ResourceKind::Metal : ResourceKind::Money;
      offer.MaxUnits = random.Range(1.0f, 500.0f);
    }
  }
  return world;
}

struct CrowdedGame {
  CrowdedGame() {
    Running.GetLoader().Resume(MakeCrowdedWorld());
    App.Step();
  }

  // Looks through the widgets shown in the top popup, so a menu must be open. Of lists with
  // equally many entries the first one found wins. A menu without a list throws, so that a
  // benchmark cannot go on without one.
  List& LongestList() const {
    List* longest = nullptr;
    for (Widget* widget : Running.Popups().Top()->ShownTree()) {
      auto* list = dynamic_cast<List*>(widget);
      if (list && (!longest || list->EntryCount() > longest->EntryCount())) longest = list;
    }
    if (!longest) throw Error("The menu shows no list");
    return *longest;
  }

  Application App{Headless{}};
  // Created under the root of App, which must therefore be declared first.
  Game& Running = App.Root().Create<Game>(App, BenchmarkData(), 1);
};

// At most 50 ms, up to the menu's first frame.
void MenuOpen(benchmark::State& state, MenuOpener open) {
  CrowdedGame game;
  for (auto _ : state) {
    open(game.Running);
    game.App.Step();

    // Counting the entries and closing the menu are left out of the time. The step after CloseAll
    // lets the game run a frame without the menu, so that the next iteration opens it afresh.
    state.PauseTiming();
    state.counters["entries"] = game.LongestList().EntryCount();
    game.Running.Popups().CloseAll();
    game.App.Step();
    state.ResumeTiming();
  }
}

// Well within the 16 ms of a frame. Every step brings new rows into sight.
void MenuScrollStep(benchmark::State& state, MenuOpener open) {
  constexpr int EntriesEachStep = 3;
  CrowdedGame game;
  open(game.Running);
  game.App.Step();
  // The menu stays open through the whole loop, so the list is looked up once, outside the
  // measured time.
  List& list = game.LongestList();
  int entry = 0;
  for (auto _ : state) {
    // Wraps round at the end: in a list of 100 entries, 99 is followed by 102 % 100 = 2, so the
    // second pass stops at other entries than the first.
    entry = (entry + EntriesEachStep) % list.EntryCount();
    list.ScrollTo(entry);
    game.App.Step();
  }
}

BENCHMARK_CAPTURE(MenuOpen, diplomacy, OpenDiplomacy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuOpen, market, OpenMarket)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuOpen, statistics, OpenStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuScrollStep, diplomacy, OpenDiplomacy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuScrollStep, market, OpenMarket)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuScrollStep, statistics, OpenStatistics)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfront
