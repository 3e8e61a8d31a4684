/*
 * Builds the layers of the running game and gives its popups and panels short ways to the current
 * world, map and heads-up display. World, Map and Hud look these up through the loader on each
 * call, so nothing here goes stale when one match replaces another. They dereference what they
 * find: World and Map need a match, PlayedNation a controlled nation, and Hud a match that has
 * begun.
 */
#include "ui/Game.h"

#include <limits>

#include "base/Error.h"
#include "platform/widgets/Interface.h"
#include "platform/window/Application.h"
#include "ui/Match.h"
#include "ui/hud/Can_Game_UI_Code.h"
#include "ui/hud/Can_Tooltips.h"
#include "ui/hud/Panel_Nation_Code.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {

Game::Game(Application& application, const GameData& data, std::uint64_t seed)
    : application(application),
      data(data),
      savegames(application.UserFolder()),
      random(seed),
      mapLayer(Create<SceneObject>()),
      interface(Create<Interface>(application)),
      hudLayer(interface.Create<Widget>(interface)),
      popups(interface.Create<Can_Popups_Code>(*this, interface)),
      tooltips(interface.Create<Can_Tooltips>(interface)),
      loader(*this, mapLayer, hudLayer) {
  // Waits for the constructor body, since the popups were handed a game whose loader was not yet
  // built.
  popups.CreatePopupMainmenu();
}

// The layers lean on the members, which would otherwise go first.
Game::~Game() {
  interface.DestroyImmediately();
  mapLayer.DestroyImmediately();
}

std::uint64_t Game::NextSeed() {
  return random.Range(0, std::numeric_limits<int>::max());
}

WorldController& Game::World() const {
  return loader.Current()->World();
}

MapView& Game::Map() const {
  return loader.Current()->Map();
}

Nation& Game::PlayedNation() const {
  return *World().Player().Controlling();
}

Can_Game_UI_Code& Game::Hud() const {
  return loader.Current()->Hud();
}

void Game::RefreshNationPanel() const {
  // The figures come first, or the panel would show those of before.
  PlayedNation().UpdateNationalResources();
  Hud().NationPanel().Show(PlayedNation());
}

void Game::DoNextRound() const {
  loader.Current()->DoNextRound();
}

bool Game::Save() const {
  try {
    savegames.CreateSavegame(World());
    return true;
  } catch (const Error& error) {
    // Only Error is turned into a popup. The false result keeps the save-and-quit handler from
    // leaving a game that was not stored.
    popups.CreatePopupInfo("Saving failed", fmt::format("The game could not be saved.\n\n{}", error.what()));
    return false;
  }
}

}  // namespace hexfront
