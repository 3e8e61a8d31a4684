/*
 * Opens small XML layouts, works their controls with simulated fingers, wheel and keys, and checks
 * the callbacks and the state left behind. hand plays raw input at canvas positions, while driver
 * finds a widget by its id. Raw calls such as FingerDown only queue an event, which
 * application.Step() then delivers.
 */
#include <gmock/gmock.h>

#include "platform/WidgetFixture.h"
#include "platform/input/Input.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using ControlsTest = WidgetFixture;

TEST_F(ControlsTest, AButtonTakesOnlyAWholeTapWhileItIsUsable) {
  auto& button = Open(R"(<stack><button id="ok" anchor="center" text="OK"/></stack>)").Get<Button>("ok");
  int clicks = 0;
  button.Clicked = [&] { ++clicks; };
  const Vec2 center = button.Bounds().Center();

  hand.Tap(center);
  hand.Click(center);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(application.GetInput().PressBeganOverInterface());

  // Neither drag is a tap: the first lifts outside the button, the second begins at {10, 10},
  // where the bare stack does not count as interface.
  hand.Drag(center, {10, 10});
  hand.Drag({10, 10}, center);
  EXPECT_FALSE(application.GetInput().PressBeganOverInterface());
  hand.FingerDown(center);
  hand.LoseFocus();
  hand.FingerUp(center);
  // Delivers the cancelled press while the button can still react; otherwise disabling it could
  // hide a wrong click.
  application.Step();
  button.SetInteractable(false);
  hand.Tap(center);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AModalLayerTakesEvenAPressThatBeganBeforeIt) {
  auto& button = Open(R"(<stack><button id="under" anchor="left"/></stack>)").Get<Button>("under");
  int clicks = 0;
  button.Clicked = [&] { ++clicks; };

  hand.FingerDown(button.Bounds().Center());
  application.Step();
  // The dialog covers only 100 units around the centre, so its modality, not its area, keeps the
  // release from the button at the left.
  View& dialog = Open(R"(<stack anchor="center" size="100"/>)");
  dialog.SetModal(true);
  hand.FingerUp(button.Bounds().Center());
  application.Step();
  driver.Tap("under");
  EXPECT_EQ(clicks, 0);

  dialog.Destroy();
  driver.Tap("under");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AHandlerMayDestroyItsOwnView) {
  View& view = Open(R"(<row><button id="close"/></row>)");
  std::string witness;
  // The button holds this closure, so destroying the view could free words before it is read.
  // Forty characters exceed the inline buffer of the common std::string implementations, so the
  // text lives on the heap.
  view.Get<Button>("close").Clicked = [&, words = std::string(40, 'x')] {
    view.DestroyImmediately();
    witness = words;
  };
  driver.Tap("close");
  EXPECT_EQ(witness.size(), 40u);
  EXPECT_FALSE(driver.IsShown("close"));
}

TEST_F(ControlsTest, ALongListBindsWhatIsInSightAndTellsDragsFromTaps) {
  auto& list =
      Open(R"(<list id="list" row-height="50" gap="10"><template><button text=""/></template></list>)")
          .Get<List>("list");
  std::vector<int> tapped;
  int bound = 0;
  list.Show(1500, [&](Widget& row, int index) {
    ++bound;
    row.As<Button>().SetText(std::to_string(index));
    row.As<Button>().Clicked = [&, index] { tapped.push_back(index); };
  });
  application.StepFor(0.1f);
  // Rows repeat every 50 + 10 = 60 units, so a height of 720 shows 720 / 60 = 12 of the 1500 rows.
  EXPECT_EQ(bound, 12);

  hand.FingerDown({100, 500});
  for (float y = 450; y >= 200; y -= 50) {
    hand.FingerMove({100, y});
    application.Step();
  }
  EXPECT_NEAR(list.Position(), 300, 0.1);
  hand.FingerUp({100, 200});
  application.StepFor(0.1f);
  EXPECT_GT(list.Position(), 400) << "A flick glides on.";
  hand.Tap({100, 100});
  EXPECT_FALSE(list.IsGliding());

  hand.Wheel({100, 100}, 100);
  application.Step();
  EXPECT_EQ(list.Position(), 0);
  driver.Tap("list/1499");
  // The last row now lies at about 670 to 720 and its neighbour at 610 to 660, so 640 hits row
  // 1498.
  hand.Tap({100, 640});
  EXPECT_THAT(tapped, ElementsAre(1499, 1498));

  list.Show(2, [](Widget& row, int) { row.As<Button>().SetText("new"); });
  EXPECT_THAT(driver.Texts(), ElementsAre("new", "new"));
}

TEST_F(ControlsTest, WhatIsScrolledOutOfSightCannotBeTapped) {
  View& view = Open(R"(<scroll height="100"><stack height="120"/><button id="low"/></scroll>)");
  int clicks = 0;
  view.Get<Button>("low").Clicked = [&] { ++clicks; };
  hand.Tap(view.Get("low").Bounds().Center());
  EXPECT_EQ(clicks, 0);
  driver.Tap("low");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, OneToggleOfAGroupIsOn) {
  View& view =
      Open(R"(<row><toggle id="a" group="g" on="true"/><toggle id="b" group="g"/><toggle id="c"/></row>)");
  std::string changes;
  for (const char* id : {"a", "b", "c"}) {
    view.Get<Toggle>(id).Changed = [&, id] {
      changes += id + std::string(view.Get<Toggle>(id).IsOn() ? "+" : "-");
    };
  }
  // The first tap on b reports a going off before b goes on; the second changes nothing, as a tap
  // cannot switch off the chosen toggle of a group. c has no group and flips both ways.
  for (const char* id : {"b", "b", "c", "c"}) driver.Tap(id);
  view.Get<Toggle>("c").SetOn(false);
  view.Get<Toggle>("a").SetOnSilently(true);
  EXPECT_EQ(changes, "a-b+c+c-");
  EXPECT_FALSE(view.Get<Toggle>("b").IsOn());
}

TEST_F(ControlsTest, ASliderFollowsItsFingerEvenInAScrollArea) {
  auto& slider =
      Open(R"(<scroll><slider id="s" min="16" max="100"/><stack height="900"/></scroll>)").Get<Slider>("s");
  int changes = 0;
  slider.Changed = [&] { ++changes; };
  driver.SlideTo("s", 58);
  EXPECT_NEAR(slider.Value(), 58, 0.1);

  hand.Drag(slider.KnobPosition(58), {1279, 300});
  EXPECT_EQ(slider.Value(), 100);
  changes = 0;
  slider.SetValue(500);
  // 500 is clamped to 100, the value already held, and reports nothing; NAN falls back to the
  // minimum of 16, which is the one change.
  slider.SetValue(NAN);
  EXPECT_EQ(slider.Value(), 16);
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, ANumberFieldTakesOnlyNumbers) {
  View& view = Open(R"(<row><number id="any" text="0.00"/><number id="whole" whole="true"/></row>)");
  auto& any = view.Get<NumberField>("any");
  driver.Tap("any");
  hand.Type("-1ä2,5.7");
  hand.Press(Key::Left);
  hand.Press(Key::Backspace);
  // The old 0.00 gives way to the typing. The minus, the ä and the second separator are refused
  // and the comma becomes a point, giving 12.57; Left and Backspace then remove the 5.
  EXPECT_EQ(any.Text(), "12.7");

  driver.Type("whole", "1.234567890123");
  EXPECT_EQ(driver.TextOf("whole"), "123456789");
  EXPECT_FALSE(any.HasFocus());

  view.SetActive(false);
  application.Step();
  EXPECT_EQ(interface.Focus(), nullptr);
}

}  // namespace
}  // namespace hexfront
