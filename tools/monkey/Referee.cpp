/*
 * Follows a running test game from outside and throws Error as soon as something does not hold.
 * Watch compares the top popup, the world with its round, and the time of the savegame with what
 * it saw last, and acts only on a change. Inspect takes control: it works its way back to a usable
 * turn button or the main menu, checks the world and its saved form, and ends one round.
 * ReturnToTurn calls Watch at every step, so nothing on the way back goes unnoticed.
 */
#include "monkey/Referee.h"

#include "mapview/MapView.h"
#include "monkey/Controls.h"
#include "monkey/Coverage.h"
#include "rules/diplomacy/ContractWar.h"
#include "screens/TestGame.h"
#include "ui/popups/PopupInfo.h"

namespace hexfront {
namespace {

// Far more than the popups of any round need.
constexpr int MostStepsBack = 300;
// With 300 steps at most, ReturnToTurn lets up to 30 units of frame time pass before it gives up.
constexpr float WaitingFrameTime = 0.1f;

// The controls that lead back towards the map or the main menu, the best first.
constexpr std::string_view WaysBack[] = {"tooltip", "ok",     "no",   "decline",       "accept",
                                         "close",   "cancel", "back", "close-missiles"};

// Several controls may share an id. Covered ones are passed over, and null means that none can be
// tapped.
Widget* FindUncovered(const std::vector<Widget*>& controls, std::string_view id) {
  const auto found = std::ranges::find_if(
      controls, [&](Widget* control) { return control->Id() == id && IsUncovered(*control); });
  return found != controls.end() ? *found : nullptr;
}

std::filesystem::file_time_type TimeOfSavegame(TestGame& game) {
  std::error_code missing;
  // With an error code, a missing file does not throw but gives the smallest file time, so the
  // first save counts as a change.
  return std::filesystem::last_write_time(game->Savegames().SavegamePath(), missing);
}

}  // namespace

Referee::Referee(TestGame& game, Coverage& coverage)
    : game(game), coverage(coverage), savedAt(TimeOfSavegame(game)) {}

void Referee::Watch() {
  WatchPopups();
  WatchWorld();
  WatchSavegame();
}

void Referee::Inspect() {
  ReturnToTurn();
  if (!IsPlaying(game)) return;
  CheckInvariants(game.World());
  CheckSaving();

  const int before = game.World().Round;
  game.Tap("end-round");
  ReturnToTurn();
  // Ending the round can also end the game and lead to the main menu. The round is compared only
  // if a game is still being played.
  if (IsPlaying(game) && game.World().Round == before) throw Error("The turn button does not end the round");
}

void Referee::WatchPopups() {
  PopupGeneral* now = game->Popups().Top();
  // A popup is counted once for as long as it stays on top. One that returns after another has
  // covered it is counted again.
  if (top == now) return;
  top = now;
  if (!now) return;

  coverage.CountPopup(*now);
  if (!dynamic_cast<PopupInfo*>(now)) return;
  const std::string& content = now->Get<Label>("content").Text();
  if (content.ends_with("world domination!")) coverage.CountEvent("games won");
  if (content.ends_with("Game over.")) coverage.CountEvent("games lost");
  if (now->Get<Label>("title").Text().ends_with("failed")) throw Error("{}", content);
}

void Referee::WatchWorld() {
  if (!IsPlaying(game)) return;
  WorldController& now = game.World();
  // A different world object means that a game was begun or continued. Its round is not counted as
  // played, but its invariants are checked all the same.
  if (world != &now) {
    coverage.CountEvent(now.Round == 0 ? "games begun in round 0" : "games continued later");
  } else if (now.Round == round) {
    return;
  } else {
    coverage.CountEvent("rounds");
    if (game.Played().Diplomacy.HasActive<ContractWar>()) coverage.CountEvent("rounds at war");
  }
  world = &now;
  round = now.Round;
  CheckInvariants(now);
}

void Referee::WatchSavegame() {
  const auto now = TimeOfSavegame(game);
  // The exchange stores the new time and returns the old one, so one write is loaded and checked
  // only once.
  if (std::exchange(savedAt, now) == now) return;
  coverage.CountEvent("savegames written and loaded");
  CheckInvariants(*game->Savegames().LoadSavegame(game.Data, 0));
}

void Referee::ReturnToTurn() {
  for (int step = 0; step < MostStepsBack; ++step) {
    game.App.Step(WaitingFrameTime);
    Watch();
    const std::vector<Widget*> controls = LiveControls(game);
    if (FindUncovered(controls, "end-round") || FindUncovered(controls, "new-game")) return;
    TakeStepBack();
  }
  throw Error("The player cannot go on. The screen reads: {}", game.TextOf({}));
}

void Referee::TakeStepBack() {
  std::vector<Widget*> controls = LiveControls(game);
  // A help page lies over the popups.
  if (game.IsShown("tooltip")) controls.push_back(&game.Find("tooltip"));
  for (const std::string_view id : WaysBack) {
    // One tap ends the step, because it may change the screen. ReturnToTurn then lets a frame pass
    // and collects the controls anew.
    if (Widget* control = FindUncovered(controls, id)) return game.Tap(*control);
  }

  // If no button leads back while something is being placed, a tap on the first province that the
  // nation both owns and controls serves as the way on.
  if (IsPlaying(game) && game->Map().CurrentMapmode() == MapmodeKind::Placing) {
    const std::vector<Province*> places = game.World().GetOwnedAndControlledProvinces(game.Played());
    if (!places.empty()) game.TapProvince(*places.front());
  }
}

void Referee::CheckSaving() {
  // The world goes through the savegame text in memory, so this neither touches the savegame file
  // nor sets off WatchSavegame.
  CheckInvariants(*LoadWorld(game.Data, 0, XmlDocument("savegame", SavegameText(game.World()))));
  coverage.CountEvent("inspections of a game");
}

}  // namespace hexfront
