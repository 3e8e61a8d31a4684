// The map of a late game, fully zoomed out at 1280 x 720. A step is the game's own work; presenting adds the
// rasterising.

#include <benchmark/benchmark.h>

#include "bench/LateGame.h"
#include "common/Stopwatch.h"
#include "mapview/MapPainter.h"
#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "mapview/cameras/MainCamera.h"
#include "platform/input/InputInjector.h"
#include "platform/window/Application.h"
#include "world/GameData.h"
#include "world/HexGrid.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr Vec2 ScreenCenter{640, 360};
constexpr int DragWay = 200;

// The yardstick: one tinted hex for each province in view, and nothing else.
class PlainHexes final : public SceneObject {
public:
  explicit PlainHexes(MapView& map) : map(map) {}

private:
  void OnDraw(Painter& canvas) override {
    const MapPainter painter(canvas, map.GetMainCamera().View());
    for (const ProvinceView& view : map.Parts().Provinces.All()) {
      if (!painter.Sees(view.Position, CellWidth)) continue;
      painter.Draw(map.Parts().Style.StandardSprite[view.Record->ScaleLevel], view.Position, view.BaseColor);
    }
  }

  MapView& map;
};

// Changes a copy, so that the fog setting does not reach the data that the other benchmarks share.
GameData DataWithFog(bool fog) {
  GameData data = BenchmarkData();
  data.Settings.FogOfWar = fog;
  return data;
}

// The order of the members matters: World is loaded from Data, and Map is built from World and
// App. Each must be declared after those it uses.
struct ShownMap {
  explicit ShownMap(bool fog = true) : Data(DataWithFog(fog)) {
    Map.GetMainCamera().SetActive(true);
    Map.GetMainCamera().SetOrthographicSize(Camera::LargestSize);
    // Draws once before any timed loop starts, so that the work of the first frame is not counted.
    Frame();
  }

  void Frame() {
    App.Step();
    App.Present();
  }
  // The finger goes down at the first call and is not lifted again, so all moves belong to one
  // long drag. The offset wraps to keep it near the middle: call 1 moves to x 641, call 199 to
  // 839, and call 200 back to 640.
  void DragOn() {
    if (dragged == 0) User.FingerDown(ScreenCenter);
    User.FingerMove(ScreenCenter + Vec2{static_cast<float>(++dragged % DragWay), 0});
  }

  GameData Data;
  std::unique_ptr<WorldController> World = LoadLateGame(Data);
  Application App{Headless{}};
  InputInjector User{App};
  MapView& Map = App.Root().Create<MapView>(*World, App);

private:
  // Moves made so far; 0 means that the finger has yet to go down.
  int dragged = 0;
};

// At most 3 ms.
void MapDragStep(benchmark::State& state) {
  ShownMap shown(state.range(0) != 0);
  for (auto _ : state) {
    shown.DragOn();
    shown.App.Step();
  }
}

// At most 4 times the plain hexes. The two take turns, so that a busy machine slows both alike.
void MapDragWholeFrame(benchmark::State& state) {
  ShownMap shown(state.range(0) != 0);
  SceneObject& hexes = shown.App.Root().Create<PlainHexes>(shown.Map);
  // Leaves exactly one of the two active, so that the frame draws the map or the hexes but not
  // both. The switch itself happens before the clock starts. The hexes still read their provinces
  // from the map while it is inactive.
  const auto timeFrameOf = [&](const SceneObject& drawn) {
    hexes.SetActive(&drawn == &hexes);
    shown.Map.SetActive(&drawn == &shown.Map);
    return SecondsFor([&] { shown.Frame(); });
  };

  double mapSeconds = 0;
  double hexSeconds = 0;
  for (auto _ : state) {
    shown.DragOn();
    const double seconds = timeFrameOf(shown.Map);
    // Only the map's frame is reported as the iteration's time; the frame of the hexes goes into
    // the ratio alone.
    state.SetIterationTime(seconds);
    mapSeconds += seconds;
    hexSeconds += timeFrameOf(hexes);
  }
  // A ratio of the totals, not a mean of ratios: 80 ms of map against 40 ms of hexes gives 2.
  state.counters["times_plain_hexes"] = mapSeconds / hexSeconds;
}

void MapIdleStep(benchmark::State& state) {
  ShownMap shown;
  for (auto _ : state) shown.App.Step();
}

// This and the next two: at most 16 ms.
void MapTap(benchmark::State& state) {
  ShownMap shown;
  for (auto _ : state) shown.User.Tap(ScreenCenter);
}

void MapSwitchMode(benchmark::State& state) {
  ShownMap shown;
  for (auto _ : state) {
    // Switches to and fro, so that each iteration really changes the mode and none asks for the
    // one already shown.
    const bool political = shown.Map.CurrentMapmode() == MapmodeKind::Political;
    shown.Map.SwitchMapmode(political ? MapmodeKind::Diplomacy : MapmodeKind::Political,
                            shown.World->Player().Controlling());
    shown.App.Step();
  }
}

// All that a round with a peace in it asks of the map.
void MapRedrawAfterRound(benchmark::State& state) {
  ShownMap shown;
  MapListener& map = shown.World->Map();
  for (auto _ : state) {
    map.ManageEmitters();
    for (const Province* province : shown.World->Provinces()) {
      map.UpdateStrips(*province);
      map.UpdateArmySymbol(*province);
    }
    map.UpdateNationBorders();
    map.UpdateCurrentMapmode();
    // The round number goes up without DoNextRound, so that the rules of a round stay out of the
    // measured time.
    ++shown.World->Round;
    shown.Map.Parts().Armies.PrepareGlide();
    shown.App.Step();
  }
}

BENCHMARK(MapDragStep)->ArgName("fog")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
// UseManualTime makes the library take the time given to SetIterationTime instead of its own,
// which would include the hexes. Arg(1) runs with fog, Arg(0) without.
BENCHMARK(MapDragWholeFrame)->ArgName("fog")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MapIdleStep)->Unit(benchmark::kMillisecond);
BENCHMARK(MapTap)->Unit(benchmark::kMillisecond);
BENCHMARK(MapSwitchMode)->Unit(benchmark::kMillisecond);
BENCHMARK(MapRedrawAfterRound)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfront
