#pragma once

#include <memory>

#include "base/Ref.h"

namespace hexfront {

class Game;
class Match;
class Nation;
class SceneObject;
class Widget;
class WorldController;

// Starts and ends games. There is at most one world at a time, and a new one takes the place of the old one
// only when it is whole.
class Loader {
public:
  Loader(Game& game, SceneObject& mapLayer, Widget& hudLayer)
      : game(game), mapLayer(mapLayer), hudLayer(hudLayer) {}

  Match* Current() const { return current; }

  // Puts the world on show, with nobody playing yet.
  void Preview(std::unique_ptr<WorldController> world);
  // Begins the game in the previewed world.
  void Play(Nation& nation, bool withTutorials);
  // Goes on with a saved world. One without a played nation throws Error and changes nothing.
  void Resume(std::unique_ptr<WorldController> world);
  // Closes every popup and ends the world, without saving it.
  void GoBackToMainMenu();

private:
  void EndMatch();

  Game& game;
  SceneObject& mapLayer;
  Widget& hudLayer;
  Ref<Match> current;
};

}  // namespace hexfront
