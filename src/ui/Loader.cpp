/*
 * Moves the game between main menu, preview and play by replacing the one current match. Preview
 * makes a match without a heads-up display, and Play or Resume then begins it. Each way out of a
 * match runs through EndMatch.
 */
#include "ui/Loader.h"

#include "base/Error.h"
#include "ui/Game.h"
#include "ui/Match.h"
#include "ui/hud/Can_Tooltips.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {

void Loader::Preview(std::unique_ptr<WorldController> world) {
  EndMatch();
  current = &mapLayer.Create<Match>(game, std::move(world));
}

void Loader::Play(Nation& nation, bool withTutorials) {
  Player& player = current->World().Player();
  // The reset precedes the settings below, so it cannot undo them. The nation must be set before
  // Begin, which asks the game for the played nation.
  player.ResetPlayer();
  player.Tutorials.Active = withTutorials;
  player.SetControlling(&nation);
  nation.SetAI(false);

  game.Popups().CloseAll();
  current->Begin(hudLayer);
  // Comes after CloseAll, which would otherwise close it too.
  game.Popups().CreatePopupInfo("Winning conditions", "The last nation that is left will win the game.");
}

void Loader::Resume(std::unique_ptr<WorldController> world) {
  // Checked before anything is closed or ended, so a refused world leaves the current match
  // running.
  if (!world->Player().Controlling()) throw Error("Nobody plays a nation in it.");
  game.Popups().CloseAll();
  Preview(std::move(world));
  current->Begin(hudLayer);
}

void Loader::GoBackToMainMenu() {
  game.Popups().CloseAll();
  EndMatch();
  game.Popups().CreatePopupMainmenu();
}

void Loader::EndMatch() {
  game.Tooltips().Clear();
  // The pointer is emptied before End runs, so the game already reports no world while the match
  // is taken down.
  if (current) std::exchange(current, nullptr)->End();
}

}  // namespace hexfront
