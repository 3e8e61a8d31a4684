/*
 * Taps through the side menu of a province and checks its rows, its buttons and the paths on the
 * map against the corps behind them. The fixture plays a six-province world and taps the first
 * province, so the tests start with its corps list open and nothing selected. Some tests change
 * corps directly instead of playing a round; the menu then has to be told to refresh before its
 * texts are read.
 */
#include <gmock/gmock.h>

#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "screens/TestGame.h"
#include "support/TestArmies.h"
#include "ui/hud/Can_Game_UI_Code.h"
#include "ui/hud/Panel_Corps_Code.h"
#include "ui/hud/Panel_Sidemenu_Code.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

// The first province holds three of the player's corps, of 3, 1 and 1 divisions, and one of an ally.
class Sidemenu : public testing::Test {
protected:
  // Columns 0 to 2 belong to A, 3 to B and 4 to C, and 5 is sea. The final tap comes after the
  // world is played and opens the menu on column 0.
  Sidemenu() {
    world.PlayAs('A');
    world.Sign(ContractKind::Alliance, 'A', 'C');
    world.AddCorps('A', world.At(0), 3, "Tanks");
    world.AddCorps('A', world.At(0));
    world.AddCorps('A', world.At(0));
    world.AddCorps('C', world.At(0));
    world.AddCorps('A', world.At(5));
    world.AddCorps('B', world.At(3));
    game.Play(world);
    game.TapProvince(game.At(0));
  }

  // Of the province's owner: the ally's corps is brought forward when the game is loaded.
  Corps& CorpsAt(int column, int index = 0) {
    const Province& province = game.At(column);
    std::vector<Corps*> owners;
    for (Corps* corps : province.GetCorps()) {
      if (&corps->OwnedBy() == province.OwnedBy()) owners.push_back(corps);
    }
    // The index counts the owner's corps alone, and at() throws if there are too few, so a wrong
    // setup fails at once.
    return *owners.at(index);
  }
  std::size_t CountRows() { return game.Find("corps-list").ShownChildren().size(); }
  std::size_t CountSelected() { return game.World().Player().GetSelectedCorps().size(); }

  std::vector<std::string> Buttons() {
    std::vector<std::string> texts;
    // Hidden buttons are skipped, so an expected list also proves that the others are absent.
    for (const char* id : {"select-all", "split", "unite", "suspend"}) {
      if (game.IsShown(id)) texts.push_back(game.TextOf(id));
    }
    return texts;
  }

  TestWorld world{{"AAABC~"}, ArmyData()};
  TestGame game;
};

TEST_F(Sidemenu, TheButtonsFollowTheSelection) {
  // Four corps stand here, but the ally's gets no row.
  EXPECT_EQ(CountRows(), 3u);
  EXPECT_THAT(game.Texts("corps-list/0"),
              ElementsAre("3 Divisions", "Organisation: 120/120", "Standing", "Tanks", "Tanks", "Tanks"));
  EXPECT_THAT(Buttons(), ElementsAre("Select All"));
  game.Tap("corps-list/0");
  // Split is offered because the one selected corps has 3 divisions. With two corps selected Unite
  // takes its place, and with a single corps of 1 division neither is shown.
  EXPECT_THAT(Buttons(), ElementsAre("Deselect", "Split", "Suspend"));
  game.Tap("corps-list/1");
  EXPECT_THAT(Buttons(), ElementsAre("Deselect", "Unite", "Suspend"));
  game.Tap("corps-list/0");
  EXPECT_THAT(Buttons(), ElementsAre("Deselect", "Suspend"));
  // One corps is still selected, so the button reads Deselect and the first tap clears the
  // selection. The second tap selects all three.
  game.Tap("select-all");
  EXPECT_EQ(CountSelected(), 0u);
  game.Tap("select-all");
  EXPECT_EQ(CountSelected(), 3u);

  // With corps selected, a tap on another province is a march order: the menu stays on column 0,
  // its rows turn to Moving and the selection is dropped.
  game.TapProvince(game.At(2));
  EXPECT_EQ(game.TextOf("corps-list/2/state"), "Moving");
  EXPECT_THAT(Buttons(), ElementsAre("Select All"));
}

TEST_F(Sidemenu, UnitesAndSuspendsTheSelectedCorps) {
  game.Tap("corps-list/1");
  game.Tap("corps-list/2");
  game.Tap("unite");
  EXPECT_EQ(CountRows(), 2u);
  EXPECT_EQ(game.TextOf("corps-list/1/count"), "2 Divisions");

  // Clears whatever uniting left selected, so that the next tap selects the corps of 3 divisions
  // alone.
  game.World().Player().DeselectCorps();
  game.Tap("corps-list/0");
  game.Tap("suspend");
  game.Tap("no");
  EXPECT_EQ(CountRows(), 2u);
  // Answering no has kept the selection, so Suspend can be tapped again without choosing the corps
  // anew.
  game.Tap("suspend");
  game.Tap("yes");
  EXPECT_EQ(CountRows(), 1u);
  EXPECT_EQ(game.TextOf("stock-manpower/amount"), "21.0");
}

TEST_F(Sidemenu, AutoSelectActsWhenTheTabOpensButNotAfterARound) {
  game.Tap("auto-select");
  game.PlayRound();
  game.DismissPopups();
  EXPECT_EQ(CountSelected(), 0u);
  game.Tap("province-tab");
  game.Tap("corps-tab");
  // Tapping the tab that is already open must not undo the selection made when it opened.
  game.Tap("corps-tab");
  EXPECT_EQ(CountSelected(), 3u);
  game.Tap("province-tab");
  EXPECT_EQ(CountSelected(), 0u);
}

TEST_F(Sidemenu, ARoundRefreshesTheShownProvinceAndLeavesItSelected) {
  game.Tap("corps-list/1");
  game.TapProvince(game.At(1));
  game.PlayRound();
  game.DismissPopups();
  EXPECT_TRUE(game.IsShown("sidemenu")) << "the round refreshes the menu and leaves it open";
  EXPECT_EQ(CountRows(), 2u) << "the corps that marched off is no longer listed";
  EXPECT_EQ(game->Map().SelectedProvince(), &game.At(0));
  game.TapProvince(game.At(0));
  EXPECT_FALSE(game.IsShown("sidemenu")) << "a tap on the selected province closes the menu";
}

TEST_F(Sidemenu, ARowTellsTheStateOfItsCorps) {
  const auto state = [&] {
    // Battles and surrender are set on the corps directly, with no round to refresh the rows, so
    // the tab is updated before its text is read.
    game->Hud().Sidemenu().CorpsTab().UpdateData();
    return game.TextOf("corps-list/0/state");
  };
  StartBattle(CorpsAt(3), CorpsAt(0));
  EXPECT_EQ(state(), "Fighting (as defender)");
  // The same corps was attacked just before and now attacks. Attacking is what the row tells, and
  // surrender in turn outranks fighting.
  StartBattle(CorpsAt(0), CorpsAt(3));
  EXPECT_EQ(state(), "Fighting (as attacker)");
  CorpsAt(0).Surrendered = true;
  EXPECT_EQ(state(), "Surrendered");
}

TEST_F(Sidemenu, ARowNamesEveryDivisionInTheCorpsOrder) {
  Corps& mixed = CorpsAt(0, 1);
  // The corps starts as Rifles and gets clones of Tanks, its own Rifles and Tanks again, each
  // added at the end. Clones leave the source corps unchanged.
  for (const Corps* from : {&CorpsAt(0, 0), &mixed, &CorpsAt(0, 0)}) {
    mixed.AddDivision(from->Divisions.front()->Clone());
  }
  game->Hud().Sidemenu().CorpsTab().UpdateData();
  EXPECT_THAT(game.Texts("corps-list/1/divisions"), ElementsAre("Rifles", "Tanks", "Rifles", "Tanks"));
  EXPECT_EQ(game.TextOf("corps-list/1/count"), "4 Divisions");

  mixed.TakeDivision(*mixed.Divisions.front());
  // Marking does not redraw by itself here: the step that follows gives the rows their chance to
  // catch up.
  game->Hud().Sidemenu().CorpsTab().MarkEntriesAsDirty();
  game.App.Step();
  EXPECT_THAT(game.Texts("corps-list/1/divisions"), ElementsAre("Tanks", "Rifles", "Tanks"));
}

TEST_F(Sidemenu, TheKeptPathOfASelectedCorpsFollowsItAndEndsWithItsMarch) {
  // A reference to the live list, so later checks see the changes without fetching it again.
  const auto& paths = game->Map().Parts().Paths.Paths();
  game->World().Military().GiveOrderMove(CorpsAt(0, 1), game.At(2));
  game.Tap("corps-list/1");
  ASSERT_EQ(paths.size(), 1u);
  // Three marks for each province still to be crossed: two steps from column 0 to 2 make 6, and
  // after one round the single step left makes 3.
  EXPECT_EQ(paths[0].Marks.size(), 6u);

  game.PlayRound();
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_FALSE(paths[0].FadingOut);
  EXPECT_EQ(paths[0].Marks.size(), 3u) << "drawn again from the province the corps has reached";
  EXPECT_EQ(paths[0].Marks.back(), game.At(2).Position);

  game.PlayRound();
  ASSERT_EQ(&CorpsAt(2).GetPlace(), &game.At(2));
  EXPECT_TRUE(CorpsAt(2).Selected);
  // Gives the ended path time to fade before the list is expected to be empty.
  game.App.StepFor(3);
  EXPECT_TRUE(paths.empty()) << "a corps that has arrived shows no path, although it stays selected";
}

TEST_F(Sidemenu, OffersOnlyWhatTheProvinceAllows) {
  game.TapProvince(game.At(5));
  game.Tap("province-tab");
  // The sea has no province tab to offer, so the tap changes nothing and the corps stay listed.
  EXPECT_TRUE(game.IsShown("corps-list"));

  game.At(1).GetResource(ResourceKind::Oil).Amount = 2.25f;
  game.At(1).GetResource(ResourceKind::Oil).ProductionPerRound = 0.5f;
  game.TapProvince(game.At(1));
  game.Tap("corps-tab");
  // The stock is rounded to one decimal with ties going up: 2.25 is exact in a float and reads
  // 2.3.
  EXPECT_THAT(game.Texts("province-oil"), ElementsAre("Oil", "0.5", "(2.3)"));
  EXPECT_TRUE(game.IsShown("build"));

  // Column 2 is now owned but not controlled, and column 3 controlled but not owned. Building
  // needs both.
  game.World().SetProvinceController(game.At(2), &game['B']);
  game.World().SetProvinceController(game.At(3), &game['A']);
  for (const int column : {2, 3}) {
    game.TapProvince(game.At(column));
    EXPECT_TRUE(game.IsShown("owner") && !game.IsShown("build")) << column;
  }
}

}  // namespace
}  // namespace hexfront
