/*
 * Checks what the map draws, partly through the view's own lists of borders, symbols, paths and
 * effects and partly through pixels of a screenshot. A test changes the world, calls Show, steps
 * the application so that the views catch up, and then looks. Some tests alter the world after
 * Show to see the picture follow. The last one turns this round and asks that showing a game
 * leaves its course untouched.
 */
#include <algorithm>

#include "mapview/Geometry.h"
#include "mapview/MapTest.h"
#include "support/TestArmies.h"

namespace hexfront {
namespace {

class DrawingTest : public MapTest {
protected:
  Pixel PixelAt(Vec2 position) {
    // A frame runs first so that the screenshot includes changes made since the last one. Canvas
    // positions serve as pixel positions, cut to whole numbers.
    application.Step();
    return application.Screenshot().At(static_cast<int>(position.x), static_cast<int>(position.y));
  }
};

TEST_F(DrawingTest, BordersLieBetweenOwnersAndAlongCoasts) {
  game['C'].SetColor(1, 1, 0);
  Show();
  EXPECT_TRUE(ViewOf(1).Borders.empty());
  EXPECT_TRUE(ViewOf(9).Borders.empty());
  EXPECT_EQ(ViewOf(3).Borders.size(), 2);
  ASSERT_EQ(ViewOf(8).Borders.size(), 1);
  // A coast takes the owner's colour at 0.66, so C's yellow gives 0.66, 0.66, 0.
  EXPECT_EQ(ViewOf(8).Borders[0].Tint, (Color{0.66f, 0.66f, 0, 1}));

  // A and B both have a green of 0.5, so a green below 20 halfway between them can only be the
  // dark border line. Once both provinces are A's, the land colour shows there.
  const Vec2 edge = Lerp(OnScreen(2), OnScreen(3), 0.5f);
  EXPECT_LT(PixelAt(edge).g, 20);
  game->SetProvinceOwner(game.At(3), &game['A']);
  EXPECT_GT(PixelAt(edge).g, 60);
}

TEST_F(DrawingTest, AMergedProvinceLosesNoBorderToRounding) {
  Province& merged = game.At(2);
  Province& single = game.At(3);
  merged.ScaleLevel = 1;
  merged.Neighbours = {&single};
  // Positions grow with the row, and with them the rounding error of a float, so corners that
  // should coincide differ by changing amounts. The two points are the ends of the one edge that
  // both provinces share.
  for (int row = 1; row < 200; ++row) {
    merged.Position = CellPosition({row, row}) - Vec2{0, 0.18f};
    single.Position = CellPosition({row + 1, row});
    EXPECT_EQ(GetBorderPositions(merged).size(), 2) << row;
  }
  // Three hexagons have 18 corners, of which 12 remain on the outline once they are joined. The
  // points below show the shape: one cell above, two below.
  EXPECT_EQ(GetOutline(merged).size(), 12);
  EXPECT_TRUE(Covers(merged, merged.Position + Vec2{-0.45f, -0.2f}));
  EXPECT_FALSE(Covers(merged, merged.Position + Vec2{-0.3f, 0.2f}));
}

TEST_F(DrawingTest, APathAcrossTheEdgeOfAWrappingMapLeavesOnOneSideAndArrivesOnTheOther) {
  Province& west = game.At(0);
  Province& east = game.At(13);
  west.Neighbours.Add(&east);
  east.Neighbours.Add(&west);
  // The pathfinder is set up after the neighbours are joined, so that it knows the way across the
  // edge. The war then opens D's land to the corps.
  game->Pathfinder().InitializeMap(game['A'], true);
  game.Sign(ContractKind::War, 'A', 'D');
  Corps& corps = game.AddCorps('A', west);
  Show();
  game->Military().GiveOrderMove(corps, east);
  map->CreateWaypoints(corps, false);

  ASSERT_EQ(Parts().Paths.Paths().size(), 1);
  const Waypoints::Path& path = Parts().Paths.Paths()[0];
  ASSERT_EQ(path.Marks.size(), 3);
  for (const Vec2 mark : {path.Marks[0], path.Marks[1]})
    EXPECT_LT(mark.x, west.Position.x) << "off the west edge";
  EXPECT_EQ(path.Marks[2], east.Position);
  // The arrow points west although the target has the highest column; drawn straight, the path
  // would run east across the whole map.
  EXPECT_LT(path.ArrowDirection.x, -0.99f);
}

TEST_F(DrawingTest, DecorationsAreSpreadEvenlyAroundEachCellFromTheTopDown) {
  const TerrainExtras extras{
      .MinRadius = 0.1f, .Radius = 0.1f, .Min = 4, .Max = 4, .EvenPlacement = true, .Sprites = {{}}};
  Random random(1);
  const auto single = ScatterDecorations(extras, 0, random);
  ASSERT_EQ(single.size(), 4);
  // Four places on a circle of radius 0.1 stand a quarter turn apart. Sorted from the top down,
  // the first and last are opposite each other, 0.2 apart; unsorted they would be neighbours,
  // about 0.14 apart.
  EXPECT_NEAR(Distance(single[0].Offset, single[3].Offset), 0.2, 1e-5);
  EXPECT_GT(single[0].Offset.y, single[3].Offset.y);
  // A merged province has three cells with 4 decorations each.
  EXPECT_EQ(ScatterDecorations(extras, 1, random).size(), 12);
}

TEST_F(DrawingTest, ResourceIconsShowWhatAMissileLeaves) {
  game.At(3).GetResource(ResourceKind::Industry).Amount = 1;
  Show();
  const Pixel bare = PixelAt(OnScreen(3));
  // Column 3 is B's, so a view limited to A's resources leaves it bare; the later call without a
  // nation shows it.
  map->SwitchEcoView(true, &game['A']);
  EXPECT_EQ(PixelAt(OnScreen(3)), bare);
  map->SwitchEcoView(false);
  map->SwitchEcoView(true);
  EXPECT_NE(PixelAt(OnScreen(3)), bare);

  game['A'].ICBMs = 1;
  game['A'].ICBMTargets.Add(&game.At(3));
  game->Military().ExecuteICBMs();
  // The strike's own effects would cover the pixel, so they are cleared before looking for the
  // icon.
  Parts().Effects.ClearMissileEffects();
  EXPECT_EQ(PixelAt(OnScreen(3)), bare);
}

TEST_F(DrawingTest, TheMainSymbolSumsUpAllCorpsAndOtherNationsLineUpBehindIt) {
  const std::string rare = game.Data.Divisions.at(1).DivisionName();
  game.AddCorps('C', game.At(1), 1, rare);
  WithOrg(game.AddCorps('B', game.At(1), 2), 0);
  game.AddCorps('A', game.At(1), 3);
  Show();

  // The same row once the rules have chosen the main corps and brought the others forward, which ties A's
  // corps with B's and puts it first.
  for (const bool updated : {false, true}) {
    if (updated) game.At(1).UpdateArmySymbol();
    const std::vector<ArmySymbol>& row = Parts().Armies.In(game.At(1));
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[0].IconColor, game['A'].NationColor) << updated;
    EXPECT_TRUE(!row[0].DataVisible && row[0].Offset.x < 0 && row[0].Offset.y > 0);
    EXPECT_EQ(row[1].IconColor, game['C'].NationColor) << updated;
    EXPECT_EQ(row[2].IconColor, game['B'].NationColor) << updated;
    // The front symbol counts 1 + 2 + 3 divisions over the three nations. B's two have no
    // organisation, which leaves 4 of 6, or 2/3, in the bar.
    EXPECT_EQ(row[2].Divisions, 6);
    EXPECT_FLOAT_EQ(row[2].Bar, 2.0f / 3);
  }
}

TEST_F(DrawingTest, OfCorpsThatMarchedTogetherOnlyTheFirstGlidesForHalfASecond) {
  game.AddCorps('A', game.At(0), 2).MoveTo(game.At(2));
  game.AddCorps('A', game.At(0), 1).MoveTo(game.At(2));
  game.AddCorps('C', game.At(6)).MoveTo(game.At(8));
  Show();
  game->IsCalculating = true;
  game.Play();
  application.Step();
  ASSERT_EQ(Parts().Armies.Gliders().size(), 1) << "nothing glides in the fog";
  EXPECT_EQ(Parts().Armies.Gliders()[0].Symbol.Divisions, 2) << "the first glides with its own figures";
  ASSERT_EQ(Parts().Armies.In(game.At(1)).size(), 1) << "the second is there at once";
  EXPECT_EQ(Parts().Armies.In(game.At(1))[0].Divisions, 1);

  bool finished = false;
  map->AnimateCorpsMovements([&] { finished = true; });
  application.StepFor(0.45f);
  EXPECT_FALSE(finished);
  application.StepFor(0.1f);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(Parts().Armies.Gliders().empty());
  // During the glide the symbol at the goal counts just the corps already there; on arrival the
  // figures join to 2 + 1 = 3.
  EXPECT_EQ(Parts().Armies.In(game.At(1)).at(0).Divisions, 3);
}

TEST_F(DrawingTest, AProvinceBurnsOnceAndNeverInTheFogButEveryAttackShowsItsArrow) {
  Corps& attacker = game.AddCorps('A', game.At(2, 1));
  StartBattle(attacker, game.AddCorps('B', game.At(3, 0)));
  StartBattle(attacker, game.AddCorps('B', game.At(3, 1)));
  StartBattle(game.AddCorps('B', game.At(5)), game.AddCorps('C', game.At(6)));
  Show();
  // '*' burns, '>' shows only its arrow, '.' shows nothing.
  const auto burning = [&] {
    std::string fires;
    for (const auto& battle : Parts().Effects.Battles()) {
      const bool arrow = battle.Emitter.GetAppearance() == BattleParticles::Appearance::ArrowOnly;
      fires += battle.Emitter.IsActive() ? '*' : arrow && battle.Emitter.HasTarget() ? '>' : '.';
    }
    return fires;
  };
  // A battle adds two signs, the attacker's and then the defender's. The second battle has the
  // same attacker province, which already burns, so it adds just the arrow there. The third lies
  // in the fog: its attacker keeps the arrow and its defender shows nothing.
  EXPECT_EQ(burning(), "**>*>.") << "the fog puts out the fire, not the arrow";

  // A peace takes the corps out of their battles in the middle of the round: nobody fights there any more, so
  // that battle's fire and arrow go at once, though the rules dissolve it only in the next round.
  Battle& settled = *game->Military().Battles().front();
  settled.LetLeave(*settled.Defenders().front());
  application.StepFor(0.1f);
  EXPECT_EQ(burning(), ">*>.");
  game->Military().DeleteObsoleteBattles();
  application.StepFor(0.1f);
  map->UpdateCurrentMapmode(&game['A']);
  EXPECT_EQ(burning(), ">*>.") << "the fire passes on only when the round manages the effects again";
  game->Military().ManageEmitters();
  // With the first battle gone, the second takes over the fire in the attacker's province.
  EXPECT_EQ(burning(), "**>.");
}

TEST_F(DrawingTest, AFieldSymbolRisesForASecondAndAHalf) {
  const Corps& corps = game.AddCorps('A', game.At(1));
  Show();
  game->Map().CreateFieldSymbol(FieldSymbolKind::Surrender, corps);
  application.StepFor(1.4f);
  // The symbol rises by 0.1 a second, so 1.4 seconds give 0.14, and at 1.6 it is gone.
  EXPECT_NEAR(Parts().Effects.FieldSymbols().at(0).Way, 0.14, 1e-3);
  application.StepFor(0.2f);
  EXPECT_TRUE(Parts().Effects.FieldSymbols().empty());
}

TEST_F(DrawingTest, AMapAtRestIsNotRasterisedAgain) {
  game.AddCorps('A', game.At(0));
  Show();
  // The first call draws the picture. A finger that is merely held down changes nothing, so the
  // second has no work to do and returns false.
  application.Present();
  user.FingerDown(OnScreen(1));
  application.StepFor(0.2f);
  EXPECT_FALSE(application.Present());
}

TEST_F(DrawingTest, ShowingAGameDoesNotChangeIt) {
  // Plays 80 rounds from the same seed with or without a map. If the view took a draw from the
  // game's random numbers or changed its state, the two savegames would drift apart.
  const auto play = [&](bool shown) {
    const auto world = WorldController::SetupWorld(ShippedData(), 7, 14, 14, 6);
    map = shown ? &application.Root().Create<MapView>(*world, application) : nullptr;
    if (map) map->GetMainCamera().SetActive(true);
    for (int round = 0; round < 80; ++round) {
      world->DoNextRound();
      if (!map) continue;
      map->SwitchMapmode(round % 2 ? MapmodeKind::Diplomacy : MapmodeKind::Political, world->Nations()[0]);
      map->AnimateCorpsMovements([] {});
      application.Step(0.5f);
    }
    // The map refers to the world, which ends with this call, so it has to go first.
    if (map) map->DestroyImmediately();
    EXPECT_FALSE(world->CorpsList().empty());
    return SavegameText(*world);
  };
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both savegames in full on a failure.
  EXPECT_TRUE(play(true) == play(false));
}

}  // namespace
}  // namespace hexfront
