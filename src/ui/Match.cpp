/*
 * Ties a world to its views and runs its rounds. Begin adds the heads-up display to the map. A
 * round then spans several frames: DoNextRound locks it, ComputeRound works it out, the map
 * animates the corps, and FinishRound unlocks it. IsCalculating is that lock, and it stays set
 * once the game is decided.
 */
#include "ui/Match.h"

#include "mapview/MapView.h"
#include "mapview/cameras/MainCamera.h"
#include "mapview/cameras/PreviewCamera.h"
#include "ui/Game.h"
#include "ui/hud/Can_Game_UI_Code.h"
#include "ui/popups/Can_Popups_Code.h"
#include "ui/popups/PopupInfo.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {

// The map takes this->world, because the parameter of the same name is empty after the move.
Match::Match(Game& game, std::unique_ptr<WorldController> world)
    : game(game),
      world(std::move(world)),
      map(Create<MapView>(*this->world, game.GetApplication())),
      worldLink(game) {}

// The views go before the world that they show.
Match::~Match() {
  // The display hangs under another layer and may never have been made or be gone already, hence
  // the test.
  if (hud) hud->DestroyImmediately();
  map.DestroyImmediately();
  world->SetInterfaceListener(nullptr);
}

void Match::Begin(Widget& hudLayer) {
  Nation& played = game.PlayedNation();
  map.GetPreviewCamera().SetActive(false);
  map.GetMainCamera().SetActive(true);
  map.GetMainCamera().CenterCameraOn(played);
  map.GetMainCamera().ChooseStartSize();
  map.SwitchEcoView(false);
  map.SwitchMapmode(MapmodeKind::Political, &played);

  // The display's constructor already asks the game for world and map, but game.Hud() works only
  // after this assignment. The listener and the refresh both rely on it, so they follow.
  hud = &hudLayer.Create<Can_Game_UI_Code>(game);
  world->SetInterfaceListener(&worldLink);
  game.RefreshNationPanel();
}

void Match::End() {
  // Drops a ComputeRound or animation start that still waits for its frame.
  CancelCalls();
  // The panels object is a member of the display, so the map must let go of it first.
  map.SetPanels(nullptr);
  world->SetInterfaceListener(nullptr);
  if (hud) hud->SetActive(false);
  SetActive(false);
  Destroy();
}

void Match::DoNextRound() {
  if (world->IsCalculating) return;
  world->IsCalculating = true;
  game.Popups().CreatePopupLoading(world->IsAutosaveDue() ? "Autosaving..." : "", true);
  // Waiting a frame lets the loading popup appear before the computation holds up the screen.
  CallNextFrame([this] { ComputeRound(); });
}

void Match::OnLateFrame() {
  world->RemoveDestroyed();
}

void Match::ComputeRound() {
  // The autosave holds the state before the round. If it fails, the round goes on regardless.
  if (world->IsAutosaveDue()) game.Save();
  const RoundOutcome outcome = world->DoNextRound();
  game.Popups().ClosePopupLoading();

  if (outcome == RoundOutcome::PlayerWon) {
    AnnounceEnd("Congratulations!\n\nYou gained world domination!", "art/menu/victory");
  } else if (outcome == RoundOutcome::PlayerLost) {
    AnnounceEnd("Your nation got exterminated.\n\nGame over.", "art/menu/defeat");
  } else {
    map.RefreshWaypoints();
    CallNextFrame([this] { map.AnimateCorpsMovements([this] { FinishRound(); }); });
  }
}

void Match::FinishRound() {
  // The map calls this when its animation is over, by which time the match may have been ended.
  if (IsDoomed()) return;
  TutorialController& tutorials = world->Player().Tutorials;
  tutorials.ShowTips(game.GetRandom());
  tutorials.ShowTutorials();
  world->IsCalculating = false;
}

// The world stays IsCalculating, so the only way on is through the statistics to the main menu.
void Match::AnnounceEnd(const char* message, const char* emblem) {
  Can_Popups_Code& popups = game.Popups();
  PopupInfo& popup = popups.CreatePopupInfo("Game has ended", message, false, {&game.PlayedNation()});
  popup.ShowEmblem(emblem);
  // Captures the popups and not the match, so the handler does not depend on this object.
  popup.OkClicked = [&popups] { popups.CreatePopupStats(true, true); };
}

}  // namespace hexfront
