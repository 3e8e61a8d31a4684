/*
 * Plays the army commands by tapping through the game's screens and then checks the world behind
 * them. The fixture builds a single row of six provinces and starts it, so a test begins on the
 * running map and names controls by paths such as orders/0/active. Marches and the missile take
 * effect when rounds end, so those tests tap, end rounds and then count corps by column. The last
 * test stands apart: it plays one game on the screen and the same one without it, and compares
 * their savegames.
 */
#include <gmock/gmock.h>

#include "ai/orders/StrategicManager.h"
#include "base/Lists.h"
#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "screens/TestGame.h"
#include "support/TestArmies.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The player, A, borders on B alone, and has two rifle divisions and a tank division in the first province.
// Each foreign province holds a corps too.
class ArmyCommand : public testing::Test {
protected:
  ArmyCommand() {
    world.PlayAs('A');
    // United, the three divisions form the single corps "RRT" at column 0, from which the tests of
    // splitting and counting start.
    world->Military().UniteCorps(
        {&world.AddCorps('A', world.At(0), 2), &world.AddCorps('A', world.At(0), 1, "Tanks")});
    for (const int column : {3, 4}) world.AddCorps('B', world.At(column));
    world.AddCorps('C', world.At(5));
    game.Play(world);
  }

  const auto& Orders() { return game.World().Player().StrategicManager().Orders(); }
  int CountCorpsAt(int column) { return Count(game.At(column).GetCorps()); }

  void TapAll(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) game.Tap(path);
  }

  void EndRounds(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      game.Tap("end-round");
      game.AwaitRound();
      game.DismissPopups();
    }
  }

  // The message is closed as well, because the tests go on tapping in the step beneath it.
  void ExpectRefusal(std::string_view reason) {
    EXPECT_TRUE(game.ShowsText(reason));
    game.Tap("ok");
  }

  // Each corps of the first province, as the initials of its divisions.
  std::vector<std::string> Formations() {
    std::vector<std::string> formations;
    for (const Corps* corps : game.At(0).GetCorps()) {
      std::string& initials = formations.emplace_back();
      for (const auto& division : corps->Divisions) initials += division->DivisionName().front();
    }
    return formations;
  }

  // The constructor's body hands the world to the game, so both members must exist by then. Being
  // declared first, the world also outlives the game.
  TestWorld world{{"AAABBC"}, ArmyData()};
  TestGame game;
};

TEST_F(ArmyCommand, AStandingOrderMovesCorpsWhileItIsActive) {
  TapAll({"open-orders", "add"});
  game.TapText("Protect all borders");
  // A new order starts active, so this tap on its switch turns it off, and the corps stays at
  // column 0 for three rounds.
  TapAll({"add", "orders/0/active"});
  EXPECT_FALSE(game.IsShown("remove"));
  game.Tap("close");
  EndRounds(3);
  EXPECT_EQ(CountCorpsAt(0), 1);

  // Switched on again, the order brings the corps to column 2, the one province of A that touches
  // B.
  TapAll({"open-orders", "orders/0/active", "close"});
  EndRounds(3);
  EXPECT_EQ(CountCorpsAt(2), 1);

  // Two taps select the order and let it go again, and without a selected order there is nothing
  // to remove.
  TapAll({"open-orders", "orders/0", "orders/0"});
  EXPECT_EQ(game.TextOf("orders/0/corps"), "1");
  EXPECT_FALSE(game.IsShown("remove"));
  TapAll({"orders/0", "remove"});
  EXPECT_FALSE(game.IsShown("remove"));
  EXPECT_THAT(Orders(), IsEmpty());
}

TEST_F(ArmyCommand, TheStepsOfANewOrderLeadForthAndBack) {
  TapAll({"open-orders", "add"});
  game.TapText("Protect borders to ...");
  EXPECT_EQ(game.Find<List>("nations").EntryCount(), 2);
  game.Tap("neighbours");
  EXPECT_EQ(game.Find<List>("nations").EntryCount(), 1);

  TapAll({"nations/0", "back", "add"});
  EXPECT_THAT(Orders(), IsEmpty());
  // Entry 1 is C, which the list narrowed to neighbours did not have, so by now the full list is
  // back.
  TapAll({"nations/1", "no-guards", "add"});
  ASSERT_EQ(Orders().size(), 1u);
  EXPECT_EQ(Orders()[0]->Target, &game['C']);
  EXPECT_EQ(game.TextOf("orders/0/troops"), "All except B. Guards");

  game.Tap("add");
  game.TapText("Centralize troops");
  game.Tap("back");
  EXPECT_EQ(game.TextOf("instruction"), "Select the order you want to add...");
  game.Tap("back");
  EXPECT_TRUE(game.IsShown("orders/0"));
}

TEST_F(ArmyCommand, ARefusedOrderSaysWhyAndKeepsTheStep) {
  game.World().Player().StrategicManager().AddOrder(OrderKind::ProtectBorders);
  game.World().Player().StrategicManager().AddOrder(OrderKind::ProtectBordersTo, &game['B']);
  TapAll({"open-orders", "add"});
  game.TapText("Protect all borders");
  ExpectRefusal("a similar one already exists");
  game.TapText("Defend nation");
  ExpectRefusal("not in a war");
  game.TapText("Protect borders to ...");
  game.Tap("nations/0");
  ExpectRefusal("a similar one already exists");
  // C is a new target for the same kind of order, so it is accepted. The refused attempts added
  // nothing, which leaves the two orders from the start and this one.
  TapAll({"nations/1", "add"});
  EXPECT_EQ(Orders().size(), 3u);
}

TEST_F(ArmyCommand, ACorpsIsSplitAndUnitedAgain) {
  game.TapProvince(game.At(0));
  // Cancelling forgets the division already marked, so confirming the second split with nothing
  // marked leaves the corps whole.
  TapAll({"corps-list/0", "split", "staying/divisions/0", "cancel", "split", "confirm-split"});
  EXPECT_THAT(Formations(), ElementsAre("RRT"));
  EXPECT_THAT(game.World().Player().GetSelectedCorps(), IsEmpty());

  // A tapped division goes to the end of the other list. From R, R, T the taps leave R, T, then R,
  // then nothing staying, with R, T, R leaving; the last tap sends the first of those back, so "R"
  // stays and "TR" leaves.
  TapAll({"corps-list/0", "split", "staying/divisions/0", "staying/divisions/1", "staying/divisions/0",
          "leaving/divisions/0", "confirm-split"});
  EXPECT_THAT(Formations(), ElementsAre("R", "TR"));

  // Taking every division leaves no empty corps behind.
  TapAll({"corps-list/1", "split", "staying/divisions/1", "staying/divisions/0", "confirm-split"});
  EXPECT_THAT(Formations(), ElementsAre("R", "RT"));

  TapAll({"corps-list/0", "corps-list/1", "unite"});
  EXPECT_THAT(Formations(), ElementsAre("RRT"));
  CheckInvariants(game.World());
}

TEST_F(ArmyCommand, AMissileStrikesItsTargetWhenTheRoundEnds) {
  // The war is signed on the world itself, and so are the missiles added, so the panel has to be
  // refreshed before its button can be used.
  game['B'].Diplomacy.Accept(*game['A'].Diplomacy.Send(ContractKind::War, game['B']));
  game['A'].ICBMs = 2;
  game->RefreshNationPanel();

  TapAll({"open-missiles", "aim-missile"});
  // A is not at war with C, so this tap picks no target and the aim stays open for the next one.
  game.TapProvince(game.At(5));
  game.TapProvince(game.At(4));
  EXPECT_EQ(CountCorpsAt(4), 1);
  EndRounds(1);
  EXPECT_THAT((std::array{CountCorpsAt(3), CountCorpsAt(4), CountCorpsAt(5)}), ElementsAre(1, 0, 1));
  EXPECT_EQ(game.TextOf("missile-count"), "1");
}

// A's corps marches from the west end of the middle row to its east end, the short way across the bay and
// with a kept path on the map. E's fleet sails into the bay meanwhile, so that the way across is closed from
// the land and a way around is left. The same game without a screen takes the same orders.
TEST(MarchPaths, DrawingThemChangesNoGame) {
  TestWorld world({"A..~E", "AA~AA", "AAAAA"});
  world.PlayAs('A');
  world.Sign(ContractKind::War, 'E', 'A');
  world.AddCorps('E', world.At(3, 0)).MoveTo(world.At(2, 1));
  world.AddCorps('A', world.At(0, 1));
  TestGame game;
  game.Play(world);
  // The text and the generator are taken before the first tap, so that the game without a screen
  // starts from the same state and draws the same numbers.
  const std::string start = SavegameText(game.World());
  const Random draws = game.World().Random();

  game.TapProvince(game.At(0, 1));
  game.Tap("corps-list/0");
  game.TapProvince(game.At(3, 1));
  game.Tap("corps-list/0");
  const auto& paths = game->Map().Parts().Paths.Paths();
  // A path that stays drawn is the point of the test; without one, equal savegames would prove
  // nothing about drawing.
  ASSERT_TRUE(std::ranges::any_of(paths, [](const auto& path) { return !path.FadingOut; }));
  for (int round = 0; round < 2; ++round) {
    game.PlayRound();
    game.DismissPopups();
  }
  ASSERT_EQ(game.At(2, 2).CountCorps(), 1) << "the corps goes around the fleet";

  const auto unseen = LoadWorld(world.Data, 1, XmlDocument("savegame.xml", start));
  unseen->Random() = draws;
  // The loaded world has provinces and corps of its own, so they are looked up by UID rather than
  // taken from the game on the screen.
  Corps& marcher = *unseen->GetProvinceByUID(game.At(0, 1).UID())->GetCorps().front();
  unseen->Military().GiveOrderMove(marcher, *unseen->GetProvinceByUID(game.At(3, 1).UID()));
  for (int round = 0; round < 2; ++round) unseen->DoNextRound();
  EXPECT_EQ(SavegameText(*unseen), SavegameText(game.World()));
}

}  // namespace
}  // namespace hexfront
