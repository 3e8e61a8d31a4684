/*
 * Queues simulated input through an InputInjector, runs single frames and compares what Input
 * passes to its listener with what it answers when polled. Recorder writes each event into a
 * string, and Step() returns and empties that string, so every expectation covers one frame only.
 */
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/window/Application.h"

namespace hexfront {
namespace {

// An interface that covers the left hundred units.
struct Recorder final : InputListener {
  void OnPointer(const PointerEvent& event) override {
    constexpr const char* Phases[] = {"down", "move", "up", "cancel"};
    // The array is indexed by the numeric value of Phase, so its order has to match the
    // enumeration.
    Log += fmt::format("{}{}@{:.0f} ", Phases[static_cast<int>(event.Phase)], event.Id, event.Position.x);
  }
  void OnWheel(Vec2 position, float steps) override { Log += fmt::format("wheel{}@{} ", steps, position.x); }
  void OnKey(Key) override { Log += "key "; }
  void OnText(std::string_view text) override { Log += text; }
  bool Covers(Vec2 position) const override { return position.x < 100; }

  std::string Log;
};

class InputTest : public testing::Test {
protected:
  InputTest() { input.SetListener(&recorder); }

  std::string Step() {
    application.Step();
    return std::exchange(recorder.Log, "");
  }

  Application application{Headless{.Width = 2560, .Height = 1440}};
  // input and user are built from application, which therefore has to be declared before them.
  Input& input = application.GetInput();
  InputInjector user{application};
  Recorder recorder;
};

TEST_F(InputTest, EachQuickTapCountsOnceAndGetsAFrameOfItsOwn) {
  user.FingerDown({50, 10});
  user.FingerUp({50, 10});
  user.MouseDown({300, 10});
  user.MouseUp({300, 10});

  // Both taps are queued at once, yet the second waits for the next frame. Within a frame, pressed
  // and released can both be true. The mouse reports as pointer 0 and finger 0 as pointer 1.
  EXPECT_EQ(Step(), "down1@50 up1@50 ");
  EXPECT_TRUE(input.WasPointerPressed() && input.WasPointerReleased() && input.PressBeganOverInterface());
  EXPECT_EQ(Step(), "down0@300 up0@300 ");
  EXPECT_TRUE(input.WasPointerReleased() && !input.PressBeganOverInterface());
  Step();
  EXPECT_FALSE(input.WasPointerPressed() || input.WasPointerReleased());
}

TEST_F(InputTest, APressLastsUntilTheLastFingerIsLifted) {
  user.FingerDown({400, 10}, 0);
  user.FingerDown({50, 10}, 1);
  Step();
  EXPECT_TRUE(input.IsUITouched());
  EXPECT_NEAR(input.PointerPosition().x, 400, 0.01);

  user.FingerUp({400, 10}, 0);
  user.FingerMove({200, 10}, 1);
  Step();
  // Finger 1 takes over as the pointer when finger 0 lifts, so no release is reported. At x = 200
  // it has also left the covered area, which ends at 100.
  EXPECT_TRUE(input.IsPointerHeld() && !input.WasPointerReleased() && !input.IsUITouched());
  EXPECT_NEAR(input.PointerPosition().x, 200, 0.01);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverythingWithoutATap) {
  user.FingerDown({400, 10});
  user.KeyDown(Key::PageUp);
  user.LoseFocus();
  user.FingerUp({400, 10});
  // The lost focus turns the press into a cancel, and the later FingerUp finds nothing left to
  // release.
  EXPECT_EQ(Step(), "down1@400 key cancel1@400 ");
  EXPECT_FALSE(input.IsPointerHeld() || input.WasPointerReleased() || input.IsKeyHeld(Key::PageUp));
}

TEST_F(InputTest, WheelKeysAndTextReachTheListener) {
  user.Wheel({20, 10}, -2);
  user.KeyDown(Key::Escape);
  user.Type("ignored");
  // A wheel event first moves the mouse to its position. Text is dropped until StartTextInput is
  // called.
  EXPECT_EQ(Step(), "move0@20 wheel-2@20 key ");
  EXPECT_EQ(input.WheelDelta(), -2);
  EXPECT_TRUE(input.WasKeyPressed(Key::Escape));

  input.StartTextInput({});
  user.KeyDown(Key::Escape);
  user.Type("42");
  EXPECT_EQ(Step(), "key 42");
  EXPECT_FALSE(input.WasKeyPressed(Key::Escape)) << "a repeat is no new press";
}

}  // namespace
}  // namespace hexfront
