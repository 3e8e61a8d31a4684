#pragma once

#include <cstdint>

#include "platform/widgets/Interface.h"
#include "platform/widgets/InterfaceDriver.h"
#include "platform/widgets/Widgets.h"
#include "platform/window/Application.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"
#include "ui/Game.h"
#include "ui/popups/Can_Popups_Code.h"

namespace hexfront {

// What a TestGame's driver needs to exist before it.
struct HeadlessGame {
  explicit HeadlessGame(std::uint64_t seed) : Running(App.Root().Create<Game>(App, Data, seed)) {}

  TemporaryFolder Folder;
  // The worlds read it as they go, so most values can be changed at any time.
  GameData Data = ShippedData();
  Application App{Headless{1280, 720, Folder.Path()}};
  Game& Running;
};

// The whole game on a headless screen, with a fixed seed and a savegame folder of its own. It opens on the
// main menu and is worked by touch; `->` reaches the Game.
//
//   TestWorld world({"AAB"});
//   world.PlayAs('A');
//   TestGame game(world);
//   game->Popups().CreatePopupIndustry(game.Played());
//   game.Tap("close");
class TestGame : public HeadlessGame, public InterfaceDriver {
public:
  explicit TestGame(std::uint64_t seed = 1);
  explicit TestGame(const TestWorld& world) : TestGame() { Play(world); }

  Game* operator->() const { return &Running; }
  WorldController& World() const { return Running.World(); }
  Nation& Played() const { return Running.PlayedNation(); }
  // The counterparts of a TestWorld's living nations and provinces.
  Nation& operator[](char letter) const { return *World().GetNationByUID(std::string(1, letter)); }
  Province& At(int column, int row = 0) const {
    return *World().Provinces().at(row * World().Width + column);
  }

  // Plays a copy of a hand-laid world, with its data. The copy goes through a savegame, so open offers are
  // lost.
  void Play(const TestWorld& world);
  // Plays a busy nation of Europe after the computer has led every nation for some rounds, with the wars,
  // corps, contracts and market offers that come of that. Those rounds take seconds: it is for the table of
  // screens.
  void PlayMidgame();

  // Where the province lies on the canvas, after the camera in use has been moved onto it.
  Vec2 BringIntoView(const Province& province);
  void TapProvince(const Province& province) { Injector().Tap(BringIntoView(province)); }
  // On the new-game screen: picks the nation whose central province lies farthest west.
  void PickWesternmostNation();
  // Ends the turn and waits until the next one begins, or the game is over. The popups stay open.
  void PlayRound();
  void AwaitRound();
  // Taps "ok" for as long as there is one.
  void DismissPopups();

private:
  void Resume(const std::string& savegame);
};

}  // namespace hexfront
