#include "screens/TestGame.h"

#include <algorithm>

#include "mapview/MapView.h"
#include "mapview/cameras/MainCamera.h"
#include "mapview/cameras/PreviewCamera.h"
#include "rules/diplomacy/ContractWar.h"
#include "world/generation/ScenarioEntry.h"

namespace hexfront {
namespace {

constexpr int MidgameRound = 42;
constexpr int LongestRoundInFrames = 120;

std::string MakeMidgame() {
  std::vector<ScenarioEntry> scenarios = ReadScenarios(ShippedData().Folder);
  std::erase_if(scenarios, [](const ScenarioEntry& scenario) { return scenario.Caption != "Europe"; });
  const auto world = WorldController::SetupWorld(ShippedData(), 1, scenarios.at(0));
  while (world->Round < MidgameRound) world->DoNextRound();

  // The nation at war that lies nearest to the middle of the map has the most to show.
  const Vec2 middle = CellPosition({world->Width / 2, world->Height / 2});
  const auto interest = [&](const Nation* nation) {
    const Province* center = world->GetCentralProvince(*nation);
    const bool fights = center && world->HasCorps(*nation) && nation->Diplomacy.HasActive<ContractWar>();
    return std::pair(fights, center ? -Distance(center->Position, middle) : 0);
  };
  const std::vector<Nation*>& nations = world->Nations();
  world->Player().SetControlling(
      *std::max_element(nations.begin(), nations.end(),
                        [&](const Nation* a, const Nation* b) { return interest(a) < interest(b); }));
  return SavegameText(*world);
}

}  // namespace

TestGame::TestGame(std::uint64_t seed) : HeadlessGame(seed), InterfaceDriver(Running.GetInterface()) {}

void TestGame::Play(const TestWorld& world) {
  Data = world.Data;
  Resume(world.Save());
}

void TestGame::PlayMidgame() {
  static const std::string savegame = MakeMidgame();
  Resume(savegame);
}

Vec2 TestGame::BringIntoView(const Province& province) {
  MapView& map = Running.Map();
  Camera& view = map.GetMainCamera().IsActive() ? map.GetMainCamera().View() : map.GetPreviewCamera().View();
  view.Position = province.Position;
  // The frame may end the world that the province belongs to, and its map with it, as when a new world was
  // just generated or the game was left: so nothing of either is read after it.
  const Vec2 point = view.ToCanvas(province.Position);
  App.Step();
  return point;
}

void TestGame::PlayRound() {
  Running.DoNextRound();
  AwaitRound();
}

void TestGame::AwaitRound() {
  for (int frame = 0; frame < LongestRoundInFrames && World().IsCalculating; ++frame) App.Step();
  App.Step();
}

void TestGame::PickWesternmostNation() {
  const std::vector<Nation*>& nations = World().Nations();
  const auto west = [&](const Nation* nation) { return World().GetCentralProvince(*nation)->Position.x; };
  TapProvince(*World().GetCentralProvince(**std::min_element(
      nations.begin(), nations.end(), [&](auto* a, auto* b) { return west(a) < west(b); })));
}

void TestGame::DismissPopups() {
  while (IsShown("ok")) Tap("ok");
}

void TestGame::Resume(const std::string& savegame) {
  Running.GetLoader().Resume(LoadWorld(Data, Running.NextSeed(), XmlDocument("savegame.xml", savegame)));
  App.Step();
}

}  // namespace hexfront
