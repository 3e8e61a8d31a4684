#include <gmock/gmock.h>

#include "mapview/MapView.h"
#include "mapview/cameras/MainCamera.h"
#include "screens/TestGame.h"

namespace hexfront {
namespace {

// Europe merges cells, so a merged province has to answer a tap on any of its three cells, and on no other.
TEST(MergedProvince, AnswersATapOnEachOfItsThreeCells) {
  TestGame game;
  game.PlayMidgame();
  game.DismissPopups();
  const auto merged = std::ranges::find_if(game.World().Provinces(), [&](const Province* province) {
    return province->ScaleLevel == 1 && !province->IsWater() && province->GetCorps().empty();
  });
  ASSERT_NE(merged, game.World().Provinces().end());
  const Province& province = **merged;

  const Vec2 middle = game.BringIntoView(province);
  const float scale = game->Map().GetMainCamera().View().Scale();
  // The top cell, then the two below it; canvas rows grow downwards. A second tap on a selected province lets
  // it go, so the selection alternates while every tap meets the same province.
  const Vec2 cells[] = {{0, -0.18f}, {0.25f, 0.18f}, {-0.25f, 0.18f}};
  const Province* expected[] = {&province, nullptr, &province};
  for (int i = 0; i < 3; ++i) {
    game.Injector().Tap(middle + cells[i] * scale);
    game.App.Step();
    EXPECT_EQ(game->Map().SelectedProvince(), expected[i]) << "cell " << i;
  }
}

}  // namespace
}  // namespace hexfront
