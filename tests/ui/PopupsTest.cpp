/*
 * Plays a three-province world and drives the popups of the running game by taps, keys and direct
 * calls. The checks separate popups that are open from those that are shown, since an open one can
 * be hidden by another above it. The map and the round counter of the same game tell whether input
 * got past the popups.
 */
#include <gmock/gmock.h>

#include "base/Lists.h"
#include "mapview/MapView.h"
#include "screens/TestGame.h"
#include "ui/popups/PopupInfo.h"
#include "ui/popups/PopupYesNo.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

class PopupsTest : public testing::Test {
protected:
  PopupsTest() {
    TestWorld world({"AAB"});
    world.PlayAs('A');
    game.Play(world);
  }

  TestGame game;
  // Bound after `game`, which its initialiser reads, and before the constructor body plays the
  // world, so the order of these two members matters.
  Can_Popups_Code& popups = game->Popups();
};

TEST_F(PopupsTest, ParkedInformationWaitsAndComesOneAtATimeLatestFirst) {
  // The last argument parks a popup: it is neither shown nor counted as active until
  // EnableHiddenPopups.
  for (const char* text : {"one", "two", "three"}) popups.CreatePopupInfo("Later", text, true);
  EXPECT_FALSE(popups.HasActivePopups());

  popups.EnableHiddenPopups();
  game.App.Step();
  for (const char* text : {"three", "two", "one"}) {
    EXPECT_EQ(Count(popups.ShownChildren()), 1);
    EXPECT_EQ(game.TextOf("content"), text);
    game.Tap("ok");
  }
  EXPECT_FALSE(popups.HasActivePopups());
}

TEST_F(PopupsTest, ABlockingPopupHidesThoseBeneathUntilEachIsTheTopAgain) {
  struct Blocker : PopupGeneral {
    explicit Blocker(Game& game) : PopupGeneral(game, "popups/loading", {.Blocking = true}) {}
    void Show() {}
  };
  PopupInfo& first = popups.CreatePopupInfo("First", "");
  auto& blocker = popups.Open<Blocker>();
  game.App.Step();
  PopupInfo& third = popups.CreatePopupInfo("Third", "");
  game.App.Step();
  EXPECT_THAT(popups.ShownChildren(), ElementsAre(&blocker, &third));

  third.Close();
  blocker.Close();
  // A second Close on the same popup must not take `first` down with it.
  blocker.Close();
  EXPECT_THAT(popups.ShownChildren(), ElementsAre(&first));
}

TEST_F(PopupsTest, AnAnswerRunsBeforeItsPopupClosesAndMayOpenAnother) {
  int openDuringAnswer = 0;
  PopupYesNo& question = popups.CreatePopupYesNo("Sure?", "");
  question.NoClicked = [] { ADD_FAILURE(); };
  question.YesClicked = [&] {
    popups.CreatePopupInfo("Done", "");
    // Counts two, the question and the new information, because the question is still open while
    // its answer runs.
    openDuringAnswer = Count(popups.ActivePopups());
  };
  game.Tap("yes");
  EXPECT_EQ(openDuringAnswer, 2);
  EXPECT_THAT(popups.ActivePopups(), ElementsAre(popups.Find<PopupInfo>()));
}

TEST_F(PopupsTest, EveryShownPopupTakesInputAndNothingBeneathThemDoes) {
  game.Tap("open-industry");
  EXPECT_FALSE(game->Map().IsActive());
  PopupInfo& info = popups.CreatePopupInfo("On top", "");
  game.Tap("close");
  EXPECT_THAT(popups.ActivePopups(), ElementsAre(&info)) << "the menu beside the information takes its tap";
  EXPECT_TRUE(game->Map().IsActive());

  popups.CreatePopupInfo("Upper", "");
  // Taps where the lower popup has its button. The upper one covers that spot and closes instead.
  game.Injector().Tap(info.Get("ok").Bounds().Center());
  EXPECT_THAT(popups.ActivePopups(), ElementsAre(&info)) << "where two lie one over the other, the upper one";
  const int round = game.World().Round;
  game.Tap("end-round");
  EXPECT_EQ(game.World().Round, round);
  EXPECT_FALSE(game.World().IsCalculating);
  game.Tap("ok");

  game.Tap("open-industry");
  popups.CreatePopupInfo("On top", "");
  game.Injector().Press(Key::Escape);
  EXPECT_EQ(Count(popups.ActivePopups()), 1) << "Escape closes the menu beneath the information";
  // The map is active beside an information but not beside the menu, so this tells which of the
  // two Escape has closed.
  EXPECT_TRUE(game->Map().IsActive());
  game.Tap("ok");
  EXPECT_FALSE(popups.HasActivePopups());
  EXPECT_TRUE(game.IsShown("end-round"));
}

TEST_F(PopupsTest, AnAdviceIsHiddenAtOnceByItsToggle) {
  HelpAdvice& tip = game.World().Player().Tutorials.Tips.at(0);
  popups.CreatePopupAdvice(tip, tip.Title());
  game.Tap("hide");
  EXPECT_TRUE(tip.Hide);
  game.Tap("hide");
  EXPECT_FALSE(tip.Hide);
}

}  // namespace
}  // namespace hexfront
