#pragma once

#include <filesystem>

#include "base/Ref.h"

namespace hexfront {

class Coverage;
class PopupGeneral;
class TestGame;
class WorldController;

// Looks over the monkey's shoulder, notes what it reaches, and throws Error when the game goes wrong.
class Referee {
public:
  Referee(TestGame& game, Coverage& coverage);

  // After every input: each round must leave a sound world, and each save a file that loads.
  void Watch();
  // Takes over, and plays as a sensible player would until another round has been played or the main menu is
  // up. Whatever state the game is in, that must be possible, and it must be fit to save.
  void Inspect();

private:
  void WatchPopups();
  void WatchWorld();
  void WatchSavegame();

  void ReturnToTurn();
  void TakeStepBack();
  void CheckSaving();

  TestGame& game;
  Coverage& coverage;
  Ref<PopupGeneral> top;
  Ref<WorldController> world;
  int round = 0;
  std::filesystem::file_time_type savedAt;
};

}  // namespace hexfront
