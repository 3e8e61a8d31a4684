/*
 * Covers the ways into a game: continuing a savegame, and making a world from sliders or from a
 * scenario, along with the main menu's carousel and store links. Each test builds its own TestGame
 * and shares no state with the others. A tap that makes a world only starts the loading, and the
 * world is there after the next step, so the tests step the app before they read it.
 */
#include <gmock/gmock.h>

#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "mapview/cameras/MainCamera.h"
#include "screens/TestGame.h"
#include "ui/menus/Showcase.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(MainMenu, ASavegameThatCannotBePlayedIsReportedAndTheMenuStays) {
  TestGame game;
  EXPECT_FALSE(game.IsShown("continue"));

  // Nobody is set to play this world. Its first half fails as a broken document, while the whole
  // text is well formed but has no player to continue with.
  const std::string nobodyPlays = TestWorld({"AB"}).Save();
  for (const std::string& savegame : {nobodyPlays.substr(0, nobodyPlays.size() / 2), nobodyPlays}) {
    WriteFileSafely(game->Savegames().SavegamePath(), savegame);
    // The menu is built anew so that it notices the savegame just written and offers to continue
    // it.
    game->GetLoader().GoBackToMainMenu();
    game.Tap("continue");
    EXPECT_TRUE(game.ShowsText("could not be read"));
    game.Tap("ok");
    // The unreadable savegame is kept, so the button is still offered after the failure.
    EXPECT_TRUE(game.IsShown("continue"));
    EXPECT_FALSE(game->HasWorld());
  }
}

TEST(MainMenu, TheCarouselWrapsBothWays) {
  TestGame game;
  const std::size_t count = Showcase::Load(game.App.DataFolder() / "showcase.xml").Screenshots.size();
  // Going back from the first picture wraps to the last. The first tap on next then wraps to 1,
  // and the loop ends on the last again: with three pictures 3/3, 1/3, 2/3, 3/3.
  game.Tap("previous");
  EXPECT_EQ(game.TextOf("counter"), fmt::format("{0}/{0}", count));
  for (std::size_t shown = 1; shown <= count; ++shown) {
    game.Tap("next");
    EXPECT_EQ(game.TextOf("counter"), fmt::format("{}/{}", shown, count));
  }
}

// No store carries the game yet, so the carousel offers none of them.
TEST(MainMenu, AStoreOpensOnlyAfterAYesAndOnlyAsAWebPage) {
  TestGame game;
  EXPECT_FALSE(game.IsShown("stores/0"));
  game.Tap("more-games");
  game.Tap("no");
  EXPECT_THAT(game.App.OpenedUrls(), IsEmpty());
  game.Tap("more-games");
  game.Tap("yes");
  EXPECT_THAT(game.App.OpenedUrls(), ElementsAre(StartsWith("https://")));

  // Writes a minimal showcase around the given pages and loads it, so that just the pages differ
  // between the two cases.
  const auto load = [&](std::string_view pages) {
    WriteFileSafely(game.Folder / "showcase.xml",
                    fmt::format(R"(<showcase><screenshot picture="a"/>{}<moreGames store="a" address="{}"/>)"
                                "</showcase>",
                                pages, "https://a.example/"));
    return Showcase::Load(game.Folder / "showcase.xml");
  };
  // A page without an address is dropped silently, which leaves one store of the two.
  const Showcase showcase = load(R"(<page store="a"/><page store="b" address="https://b.example/game"/>)");
  ASSERT_EQ(showcase.Stores.size(), 1u);
  EXPECT_EQ(showcase.Stores[0].Store, "b");
  // An address that is no web page fails the whole load instead of being dropped like a missing
  // one.
  EXPECT_THROW(load(R"(<page store="a" address="file:///bin/sh"/>)"), Error);
}

// Tests the provinces' positions, not their outlines, so the rim of an outer province may still be
// cut off.
bool SeesWholeMap(TestGame& game) {
  const Rect seen = game->Map().GetMainCamera().View().VisibleArea();
  const std::vector<Province*>& provinces = game.World().Provinces();
  return std::all_of(provinces.begin(), provinces.end(),
                     [&](const Province* province) { return seen.Contains(province->Position); });
}

// The campaign's gold nation lies at the western shore, so its view must reach across the whole island.
TEST(NewGame, TheFirstCampaignBeginsSeenWholeOnEveryScreen) {
  // The width stays the same while the height changes, which takes the view from a wide shape to a
  // much squarer one.
  for (const int height : {590, 720, 960}) {
    TestGame game;
    game.App.Resize(1280, height);
    game.Tap("new-scenario");
    game.TapText("First Campaign");
    game.App.Step();
    game.PickWesternmostNation();
    game.Tap("play");
    EXPECT_TRUE(SeesWholeMap(game)) << height;
  }
}

TEST(NewGame, ASmallMapBeginsSeenWholeAndALargeOneAtTheStartSize) {
  for (const auto& [side, seenWhole] : {std::pair{5, true}, {12, true}, {40, false}}) {
    TestGame game;
    std::unique_ptr<WorldController> world = WorldController::SetupWorld(game.Data, 1, side, side, 2);
    // The world is made without the menus, so a nation has to be put under the player's control
    // before it can be resumed.
    world->Player().SetControlling(world->Nations().front());
    game->GetLoader().Resume(std::move(world));
    game.App.Step();
    EXPECT_EQ(SeesWholeMap(game), seenWhole) << side;
    // A map too large to fit opens at the style's start size instead of being zoomed out until it
    // fits.
    if (!seenWhole) {
      EXPECT_EQ(game->Map().GetMainCamera().View().Size, game->Map().Parts().Style.StartSize);
    }
  }
}

TEST(NewGame, TheSlidersSetTheWorldAndANewWorldForgetsThePick) {
  TestGame game;
  game.Tap("new-game");
  EXPECT_EQ(game.TextOf("provinces"), "1600 Provinces");
  EXPECT_EQ(game.TextOf("nations"), "24 Nations");
  // The size 20.6 becomes a width of 20. A share of 0.021 of its 20 x 20 = 400 provinces is 8.4,
  // which gives 8 nations.
  game.SlideTo("map-size", 20.6f);
  game.SlideTo("nation-share", 0.021f);
  game.Tap("generate");
  EXPECT_EQ(game.TextOf("message"), "Loading...");
  game.App.Step();
  EXPECT_EQ(game.World().Width, 20);
  EXPECT_EQ(game.World().Nations().size(), 8u);

  const Province& home = *game.World().GetCentralProvince(*game.World().Nations().at(0));
  // Tapping the same home again takes the pick back. The odd number of taps leaves a nation
  // picked, so that the next generate has something to forget.
  for (const bool picked : {true, false, true}) {
    game.TapProvince(home);
    EXPECT_EQ(game.IsShown("play"), picked);
  }
  game.Tap("generate");
  game.App.Step();
  EXPECT_FALSE(game.IsShown("play"));

  game.Tap("back");
  EXPECT_FALSE(game->HasWorld());
  EXPECT_TRUE(game.IsShown("main-menu"));
}

// The random player of the soak aims at a province of the world that the coming frame replaces: the tap has
// to land on the new map without reading the old one.
TEST(NewGame, ATapAimedAtAWorldThatIsBeingReplacedLandsOnTheNewOne) {
  TestGame game;
  game.Tap("new-game");
  game.Tap("generate");
  game.App.Step();
  const Province& aimedAt = *game.World().Provinces().front();
  // No step follows this tap, so the old world is still waiting to be replaced when its province
  // is tapped.
  game.Tap("generate");
  game.TapProvince(aimedAt);
  EXPECT_TRUE(game.IsShown("generate"));
}

TEST(NewGame, AScenarioThatCannotBeImportedIsReportedAndTheLastOneStays) {
  TestGame game;
  // The game reads its data from a copy in its own folder, because the scenarios are deleted
  // further down.
  game.Data.Folder = game.Folder.Path();
  std::filesystem::copy(game.App.DataFolder() / "scenarios", game.Folder / "scenarios",
                        std::filesystem::copy_options::recursive);
  // Without the recursive option just the files at the top are copied, so the scenarios copied
  // before are not copied again.
  std::filesystem::copy(game.App.DataFolder(), game.Folder.Path());
  game.Tap("new-scenario");
  game.Tap("scenarios/0");
  game.App.Step();
  const Ref<WorldController> first = &game.World();

  // Tapping the scenario that is already selected starts no loading.
  game.Tap("scenarios/0");
  EXPECT_FALSE(game.IsShown("loading"));
  std::filesystem::remove_all(game.Folder / "scenarios");
  game.Tap("scenarios/1");
  game.App.Step();
  EXPECT_TRUE(game.ShowsText("could not be made"));
  game.Tap("ok");
  EXPECT_EQ(first, &game.World());
  // The selection has to go back with the world, or the list would mark a scenario that is not the
  // one on the map.
  EXPECT_TRUE(game.Find<Button>("scenarios/0").IsSelected());
  EXPECT_FALSE(game.Find<Button>("scenarios/1").IsSelected());
}

}  // namespace
}  // namespace hexfront
