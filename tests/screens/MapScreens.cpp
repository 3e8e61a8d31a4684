#include "mapview/MapView.h"
#include "mapview/cameras/MainCamera.h"
#include "screens/Screens.h"

namespace hexfront {
namespace {

void ShowMidgame(TestGame& game, float size) {
  game.PlayMidgame();
  game->Map().GetMainCamera().SetOrthographicSize(size);
  game.App.Step();
}

void ShowFarMap(TestGame& game) {
  ShowMidgame(game, Camera::LargestSize);
  game->Map().GetMainCamera().CenterCamera();
}

void ShowResourcesUpClose(TestGame& game) {
  ShowMidgame(game, Camera::SmallestSize);
  game->Map().SwitchEcoView(true);
}

void ShowMissileStrike(TestGame& game) {
  ShowMidgame(game, 3);
  game.World().Map().CreateMissileEffect(*game.World().GetCentralProvince(game.Played()));
  game.App.Step(1.2f);
}

}  // namespace

std::vector<ScreenCase> MapScreens() {
  return {{"map-far", ShowFarMap, {"end-round"}},
          {"map-resources-near", ShowResourcesUpClose, {"end-round"}},
          {"map-missile-strike", ShowMissileStrike, {"end-round"}}};
}

}  // namespace hexfront
