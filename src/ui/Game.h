#pragma once

#include <cstdint>

#include "base/Random.h"
#include "platform/scene/SceneObject.h"
#include "ui/Loader.h"
#include "world/savegame/SavegameManager.h"

namespace hexfront {

class Application;
class Can_Game_UI_Code;
class Can_Popups_Code;
class Can_Tooltips;
class Interface;
class MapView;
class Nation;
class Widget;

// The running game as its popups and panels see it: the one object through which they reach everything else.
// It opens with the main menu.
class Game final : public SceneObject {
public:
  // Every world that is made takes its seed from this one. The data must outlive the game.
  Game(Application& application, const GameData& data, std::uint64_t seed);
  ~Game() override;

  Application& GetApplication() const { return application; }
  Interface& GetInterface() const { return interface; }
  const GameData& Data() const { return data; }
  const SavegameManager& Savegames() const { return savegames; }
  // For whatever must not draw on a world's own source.
  Random& GetRandom() { return random; }
  std::uint64_t NextSeed();

  Can_Popups_Code& Popups() const { return popups; }
  Can_Tooltips& Tooltips() const { return tooltips; }
  Loader& GetLoader() { return loader; }

  // There is a world from its preview on.
  bool HasWorld() const { return loader.Current() != nullptr; }
  WorldController& World() const;
  MapView& Map() const;

  // Only while a nation is played.
  Nation& PlayedNation() const;
  Can_Game_UI_Code& Hud() const;
  // Recomputes the played nation's figures and shows them in the nation panel.
  void RefreshNationPanel() const;
  // Ends the player's turn. The round is computed in the next frame.
  void DoNextRound() const;
  // Tells whether it worked. If not, a popup has told the player why.
  bool Save() const;

private:
  Application& application;
  const GameData& data;
  SavegameManager savegames;
  Random random;

  // The layers, from the bottom up.
  SceneObject& mapLayer;
  Interface& interface;
  Widget& hudLayer;
  Can_Popups_Code& popups;
  Can_Tooltips& tooltips;

  Loader loader;
};

}  // namespace hexfront
