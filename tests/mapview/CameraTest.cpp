/*
 * Drives the main and preview cameras with simulated fingers, mouse, wheel and keys, and reads the
 * result from the view's position and size and from the selected province. Input is queued through
 * user and takes effect as the application steps. At the size set by Show, 100 canvas units are
 * one world unit, which links the drag distances to the map positions expected.
 */
#include "mapview/MapTest.h"
#include "mapview/cameras/PreviewCamera.h"
#include "platform/input/Input.h"

namespace hexfront {
namespace {

using CameraTest = MapTest;

// Stands for an interface bar over the top 100 canvas units. It ignores what it is given, since
// the tests need just Covers to claim the area.
struct TopBar final : InputListener {
  void OnPointer(const PointerEvent&) override {}
  void OnWheel(Vec2, float) override {}
  void OnKey(Key) override {}
  void OnText(std::string_view) override {}
  bool Covers(Vec2 position) const override { return position.y < 100; }
};

TEST_F(CameraTest, TheMapFollowsADragAndOnlyAShortOneIsATap) {
  Show();
  // The limit for a tap lies between 20 and 30 units. The long drag comes first because its check
  // needs nothing selected yet.
  for (const auto& [way, isTap] : {std::pair{30.0f, false}, {20.0f, true}}) {
    const Vec2 start = OnScreen(1);
    user.Drag(start, start + Vec2{0, way});
    EXPECT_NEAR(OnScreen(1).y, start.y + way, 0.1);
    EXPECT_EQ(map->SelectedProvince(), isTap ? &game.At(1) : nullptr);
  }
}

TEST_F(CameraTest, DraggingStopsAtTheCircleAroundTheMap) {
  Show();
  // The drag asks for 1100 / 100 = 11 world units, far more than the radius of 3.375, so the view
  // ends on the circle itself.
  user.Drag({1200, 360}, {100, 360});
  EXPECT_NEAR(Distance(View().Position, {3.375f, 0.18f}), 3.375, 0.001);
}

TEST_F(CameraTest, TheInterfaceAndPopupsKeepInputFromTheMap) {
  Show();
  TopBar bar;
  application.GetInput().SetListener(&bar);
  const Camera before = View();

  // The drag begins under the bar and ends on the map: where the press began decides who gets it.
  user.Drag({600, 50}, OnScreen(1));
  user.Wheel({600, 50}, 1);
  application.Step();
  // These presses lie outside the bar, so it is the popup alone that holds them back, and the zoom
  // key with them.
  panels.PopupOpen = true;
  user.Drag({600, 300}, {700, 400});
  user.Press(Key::PageUp);
  // The tap that closes a popup must not fall through to the province beneath.
  user.FingerDown(OnScreen(1));
  application.Step();
  panels.PopupOpen = false;
  user.FingerUp(OnScreen(1));
  application.Step();

  EXPECT_EQ(View(), before);
  EXPECT_EQ(map->SelectedProvince(), nullptr);
}

TEST_F(CameraTest, APinchZoomsWithinLimitsAndNeitherDragsNorTaps) {
  Show();
  const Vec2 position = View().Position;
  // The fingers go from 200 to 400 units apart, which halves the size: 6 becomes 3, while 2 would
  // become 1 and stops at the limit of 1.5.
  for (const auto& [from, to] : {std::pair{6.0f, 3.0f}, {2.0f, 1.5f}}) {
    View().Size = from;
    const Vec2 first = OnScreen(6);
    user.FingerDown(first, 0);
    user.FingerDown(first + Vec2{200, 0}, 1);
    application.Step();
    user.FingerMove(first + Vec2{400, 0}, 1);
    application.Step();
    user.FingerUp(first + Vec2{400, 0}, 1);
    application.Step();
    user.FingerUp(first, 0);
    application.Step();
    EXPECT_NEAR(View().Size, to, 0.001);
  }
  // The second finger moved and the first did not, yet the view keeps its centre, and lifting the
  // last finger is no tap.
  EXPECT_EQ(View().Position, position);
  EXPECT_EQ(map->SelectedProvince(), nullptr);
}

TEST_F(CameraTest, WheelAndKeysZoom) {
  Show();
  user.Wheel({600, 300}, 1);
  application.Step();
  // One notch takes off 1, from 3.6 to 2.6. The keys change the size by 7 a second: half a second
  // gives 6.1, a further second would give 13.1 but stops at 10, and PageDown brings it back to 3.
  EXPECT_FLOAT_EQ(View().Size, 2.6f);
  user.KeyDown(Key::PageUp);
  application.Step(0.5f);
  EXPECT_FLOAT_EQ(View().Size, 6.1f);
  application.Step(1);
  EXPECT_FLOAT_EQ(View().Size, 10);
  user.KeyUp(Key::PageUp);
  user.KeyDown(Key::PageDown);
  application.Step(1);
  EXPECT_FLOAT_EQ(View().Size, 3);
}

TEST_F(CameraTest, ThePreviewPicksOnThePressInsideItsPanelAndZoomsWithTheWheelAnywhere) {
  Show();
  map->GetMainCamera().SetActive(false);
  PreviewCamera& preview = map->GetPreviewCamera();
  preview.SetActive(true);
  preview.SetOrthographicSize(3);
  preview.View().Viewport = {400, 100, 400, 600};
  map->SwitchMapmode(MapmodeKind::NationPicking, nullptr);
  std::vector<Nation*> picks;
  map->OnNationSelect = [&](Nation* nation) { picks.push_back(nation); };
  const auto inPreview = [&](int column) { return preview.View().ToCanvas(game.At(column).Position); };

  user.Tap(inPreview(0));
  user.Tap(inPreview(10));
  user.Drag(inPreview(7), inPreview(8));
  application.StepFor(0.25f);
  EXPECT_LT(ViewOf(7).BaseColor.r, game['C'].NationColor.r * 0.6f) << "the picked nation pulses";
  user.Tap(inPreview(6));
  // The taps on columns 0 and 10 add nothing. The press on 7 picks C although the pointer then
  // moves on to 8, and the tap on 6, also C's, takes the pick back, reported as nullptr.
  EXPECT_EQ(picks, (std::vector<Nation*>{&game['C'], nullptr}));
  EXPECT_EQ(ViewOf(7).BaseColor, ViewOf(8, 1).BaseColor);

  // A notch is worth 2 here, against 1 for the main camera.
  user.Wheel({600, 300}, -1);
  application.Step();
  EXPECT_FLOAT_EQ(preview.View().Size, 5);
  user.Wheel({100, 300}, 1);
  application.Step();
  EXPECT_FLOAT_EQ(preview.View().Size, 3) << "the wheel zooms the preview wherever the pointer is";
}

}  // namespace
}  // namespace hexfront
