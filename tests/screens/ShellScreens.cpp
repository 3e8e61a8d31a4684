/*
 * Builds the table entries for what surrounds play: the main menu, the choice of a world and
 * nation, popups and the end of a game. A new TestGame already stands on the main menu, so the
 * early cases only tap from there, while the popup cases during play resume the midgame first.
 * Choosing a world and picking a nation are separate steps, since some screens are wanted before
 * the pick and some after it.
 */
#include "mapview/MapView.h"
#include "mapview/cameras/PreviewCamera.h"
#include "screens/Screens.h"

namespace hexfront {
namespace {

void OpenMainMenuWithSavegame(TestGame& game) {
  // The text is not well-formed XML. The file's presence is enough for the menu to offer to
  // continue, but loading it fails, which loading-failed relies on.
  WriteFileSafely(game->Savegames().SavegamePath(), "<cut short");
  // The menu was opened before the file existed, so it is opened anew to take notice of it.
  game->GetLoader().GoBackToMainMenu();
}

void GenerateWorld(TestGame& game) {
  game.Tap("new-game");
  game.Tap("generate");
  game.App.Step();
}

void PickNation(TestGame& game) {
  // Copied before the tap, because TapProvince moves this same camera onto the province.
  const Vec2 middle = game->Map().GetPreviewCamera().View().Position;
  std::vector<Province*> land = game.World().Provinces();
  // Only provinces with an owner can stand for a nation. At least one must remain, since the
  // result of the search is dereferenced.
  std::erase_if(land, [](const Province* province) { return !province->OwnedBy(); });
  game.TapProvince(**std::min_element(land.begin(), land.end(), [&](const Province* a, const Province* b) {
    return Distance(a->Position, middle) < Distance(b->Position, middle);
  }));
}

// The smallest scenario, shown as the player first sees it.
void ChooseFirstCampaign(TestGame& game) {
  game.Tap("new-scenario");
  game.TapText("First Campaign");
  game.App.Step();
}

// The midgame, ended by handing every province with an owner to the winner.
void EndGame(TestGame& game, bool won) {
  game.PlayMidgame();
  const std::vector<Nation*>& nations = game.World().Nations();
  // For a defeat the winner is the first nation in the list that is not the played one, so the
  // world needs at least two.
  Nation& winner = won ? game.Played()
                       : **std::find_if(nations.begin(), nations.end(),
                                        [&](const Nation* nation) { return nation != &game.Played(); });
  for (Province* province : game.World().Provinces()) {
    // Provinces without an owner, such as water, stay as they are.
    if (!province->OwnedBy()) continue;
    game.World().SetProvinceOwner(*province, &winner);
    // Owner and controller can differ where land is occupied, so both are set to leave no other
    // nation a foothold.
    game.World().SetProvinceController(*province, &winner);
  }
  // The result appears once a round has been played. PlayRound leaves popups open, so the one
  // announcing the end is still there to be looked at.
  game.PlayRound();
}

}  // namespace

std::vector<ScreenCase> ShellScreens() {
  return {
      {"main-menu", [](TestGame&) {}, {"new-game", "new-scenario", "exit", "privacy", "more-games", "next"}},
      {"main-menu-continue", OpenMainMenuWithSavegame, {"continue"}},
      {"loading-failed",
       [](TestGame& game) {
         OpenMainMenuWithSavegame(game);
         game.Tap("continue");
       },
       {"ok"}},
      {"privacy", [](TestGame& game) { game.Tap("privacy"); }, {"ok"}},
      {"store-question", [](TestGame& game) { game.Tap("more-games"); }, {"yes", "no"}},
      {"new-game",
       [](TestGame& game) { game.Tap("new-game"); },
       {"back", "map-size", "nation-share", "generate"}},
      {"new-game-preview", GenerateWorld, {"tip", "tutorials"}},
      {"new-game-picked",
       [](TestGame& game) {
         GenerateWorld(game);
         PickNation(game);
       },
       {"flag", "play"}},
      {"new-scenario",
       [](TestGame& game) {
         game.Tap("new-scenario");
         game.TapText("Europe");
         game.App.Step();
         // Works here as on a generated world, because both show their preview through the same
         // camera.
         PickNation(game);
       },
       {"scenarios/3", "description", "play"}},
      {"new-scenario-small", ChooseFirstCampaign, {"description", "tip"}},
      {"game-start-small",
       [](TestGame& game) {
         ChooseFirstCampaign(game);
         // The nation on the western shore, which the campaign suggests, sees the island from its edge.
         game.PickWesternmostNation();
         game.Tap("play");
         // Popups at the start of the game would otherwise cover the display.
         game.DismissPopups();
       },
       {"end-round"}},
      {"loading",
       [](TestGame& game) {
         game.Tap("new-game");
         game->Popups().CreatePopupLoading("", false);
       },
       {"message"}},
      {"autosaving",
       [](TestGame& game) {
         game.PlayMidgame();
         game->Popups().CreatePopupLoading("Autosaving...", true);
       },
       {"message"}},
      {"information",
       [](TestGame& game) {
         game.PlayMidgame();
         // The flag comes from the second nation in the list, and at throws if there is none.
         game->Popups().CreatePopupInfo("War", "The nation above has declared war on us!", false,
                                        {game.World().Nations().at(1)});
       },
       {"flags/0", "ok"}},
      {"information-many-flags",
       [](TestGame& game) {
         game.PlayMidgame();
         // Passes every nation of the world, and flags/9 needs at least ten of them.
         game->Popups().CreatePopupInfo("Information", "These nations have made peace.", false,
                                        game.World().Nations());
       },
       {"flags/9", "ok"}},
      {"advice",
       [](TestGame& game) {
         game.PlayMidgame();
         HelpAdvice& advice = game.World().Player().Tutorials.Tutorials.at(0);
         game->Popups().CreatePopupAdvice(advice, advice.Title());
       },
       {"hide", "ok"}},
      {"victory", [](TestGame& game) { EndGame(game, /*won=*/true); }, {"emblem", "ok"}},
      {"defeat", [](TestGame& game) { EndGame(game, /*won=*/false); }, {"emblem", "ok"}},
  };
}

}  // namespace hexfront
