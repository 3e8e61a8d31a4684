/*
 * Fills the first screen from the showcase file and the state of the savegame, and binds its
 * buttons. A new game closes this menu before the next popup opens, while continuing a game leaves
 * the closing to what the loader does. Links to the outside go through a question first.
 */
#include "ui/menus/PopupMainmenu.h"

#include "base/Error.h"
#include "base/Lists.h"
#include "platform/window/Application.h"
#include "ui/Game.h"
#include "ui/popups/Can_Popups_Code.h"
#include "ui/popups/PopupYesNo.h"
#include "world/WorldController.h"

namespace hexfront {

PopupMainmenu::PopupMainmenu(Game& game)
    : PopupGeneral(game, "menus/main", {.FullscreenPopup = true, .Dimming = false}),
      showcase(Showcase::Load(game.GetApplication().DataFolder() / "showcase.xml")) {
  Get<Button>("continue").Clicked = [this] { Continue_Click(); };
  Get<Button>("new-game").Clicked = [this] { NewGame_Click(false); };
  Get<Button>("new-scenario").Clicked = [this] { NewGame_Click(true); };
  Get<Button>("exit").Clicked = [&game] { game.GetApplication().Quit(); };
  Get<Button>("privacy").Clicked = [&game] { game.Popups().CreatePopupPrivacy(); };
  Get<Button>("more-games").Clicked = [this] { AskToOpen(showcase.MoreGames); };
  Get<Button>("previous").Clicked = [this] { TurnCarousel(-1); };
  Get<Button>("next").Clicked = [this] { TurnCarousel(1); };

  Get<Label>("version").SetText(Application::Version());
  if (game.Savegames().HasSavegame()) OfferContinue();
  ListStores();
  // Zero steps turn nothing, but put up the first picture and its counter.
  TurnCarousel(0);
}

// It takes over from "New game" as the screen's one gold button.
void PopupMainmenu::OfferContinue() {
  Get("continue").SetActive(true);
  Get<Button>("new-game").MakeOrdinary();
}

void PopupMainmenu::ListStores() {
  for (const StorePage& page : showcase.Stores) {
    auto& button = Get("stores").AddItem().As<Button>();
    button.SetText(page.Store);
    // The page is captured by reference. It lies in the showcase member, whose list must not
    // change while these buttons exist.
    button.Clicked = [this, &page] { AskToOpen(page); };
  }
}

void PopupMainmenu::NewGame_Click(bool scenario) {
  Close();
  game.Popups().CreatePopupNewGame(scenario);
}

void PopupMainmenu::Continue_Click() {
  try {
    // The savegame is read in full before Resume is called, so an unreadable one throws while the
    // menu is still open, and the player stays here with the message.
    game.GetLoader().Resume(game.Savegames().LoadSavegame(game.Data(), game.NextSeed()));
  } catch (const Error& error) {
    // Once the menu has closed, the savegame was sound and the fault lies in the game's own files.
    if (IsDoomed()) throw;
    game.Popups().CreatePopupInfo("Loading failed",
                                  fmt::format("The saved game could not be read.\n\n{}", error.what()));
  }
}

void PopupMainmenu::AskToOpen(const StorePage& page) {
  const std::string question =
      fmt::format("\nThis will open the {} store.\n\nIs that okay for you?\n", page.Store);
  // The menu beneath may close before the answer.
  game.Popups().CreatePopupYesNo("", question).YesClicked = [&game = game, address = page.Address] {
    game.GetApplication().OpenUrl(address);
  };
}

void PopupMainmenu::TurnCarousel(int steps) {
  const int count = Count(showcase.Screenshots);
  // Adding count keeps the sum from going negative. With 5 pictures, a step of -1 from index 0
  // gives (0 - 1 + 5) % 5 = 4, and a step of 1 from index 4 gives 0. Showcase::Load refuses an
  // empty list, so count is at least 1.
  screenIndex = (screenIndex + steps + count) % count;
  Get<Image>("screenshot").SetPicture(showcase.Screenshots[screenIndex]);
  Get<Label>("counter").SetText(fmt::format("{}/{}", screenIndex + 1, count));
}

}  // namespace hexfront
