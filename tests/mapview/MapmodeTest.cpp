/*
 * Covers what the map's modes show and what a tap does in each: selecting and marching in the
 * political mode, relations in diplomacy, targets for missiles, places for new divisions, and
 * picking a nation. Tests tap provinces through simulated input and then compare base colours, the
 * selection, the recorded panel calls and the state of the game. A further group settles which
 * province a tap belongs to. Colours are compared exactly, so a change of a shade in the view must
 * be repeated here.
 */
#include "mapview/Geometry.h"
#include "mapview/MapTest.h"

namespace hexfront {
namespace {

// Shared by the missile and the placing mode to mark where a tap is accepted.
constexpr Color Eligible{0.1f, 0.75f, 0.1f, 1};
constexpr Color Ineligible{0.2f, 0.2f, 0.2f, 1};

class MapmodeTest : public MapTest {
protected:
  // The first row, with '#' for fog.
  std::string Fog() {
    // The tests change the world after Show, so the fog is worked out again before it is read.
    map->UpdateCurrentMapmode(&game['A']);
    std::string fog;
    for (int column = 0; column < game->Width; ++column) fog += ViewOf(column).Fogged ? '#' : '.';
    return fog;
  }

  Division& AddWaitingDivision() {
    Production& production = game['A'].Production;
    // The list holds pointers, so the returned reference stays valid when further divisions are
    // added.
    return *production.PlacableDivisions.emplace_back(
        production.BuildableDivisions[0]->GetDivision()->Clone());
  }
};

TEST_F(MapmodeTest, FogLiftsAroundOwnLandTroopsAndAllies) {
  game.AddCorps('B', game.At(5));
  Show();
  // A owns columns 0 to 2 and sees one province further. B's corps at 5 is hidden, and its land is
  // drawn at 0.55 of B's colour.
  EXPECT_EQ(Fog(), "....##########");
  EXPECT_EQ(ViewOf(5).BaseColor, (Color{0, 0.275f, 0.55f, 1}));
  EXPECT_TRUE(Parts().Armies.In(game.At(5)).empty());

  Corps& scout = game.AddCorps('A', game.At(10));
  // The scout at sea lifts the fog from its own province and from both neighbours, 9 to 11.
  EXPECT_EQ(Fog(), "....#####...##");
  game->Military().DeleteCorps(scout);

  game.Sign(ContractKind::Alliance, 'A', 'B');
  game.AddCorps('B', game.At(12, 1));
  // The ally's land, 3 to 5, now counts like A's own and shows 6 as well. B's fleet in the second
  // row uncovers 12 and 13.
  EXPECT_EQ(Fog(), ".......#####..");
  EXPECT_TRUE(ViewOf(13, 1).Fogged) << "an ally's fleet does not report nobody's land";
  EXPECT_EQ(Parts().Armies.In(game.At(5)).size(), 1);

  map->UpdateCurrentMapmode(nullptr);
  EXPECT_TRUE(ViewOf(8).Fogged);
}

TEST_F(MapmodeTest, APoliticalTapSelectsAndOpensTheFittingTab) {
  game.AddCorps('A', game.At(0));
  Show();
  for (const auto& [column, tab] : {std::pair{0, "corps"}, {10, "hidden"}, {1, "province"}}) {
    Tap(column);
    EXPECT_EQ(map->SelectedProvince(), &game.At(column));
    EXPECT_EQ(panels.Sidemenu, tab);
  }
  application.StepFor(0.5f);
  // The selected province has dimmed to 0.66 of its red after half a second, while the one
  // selected earlier is back at its full colour.
  EXPECT_FLOAT_EQ(ViewOf(1).CurrentColor().r, 0.66f);
  EXPECT_FLOAT_EQ(ViewOf(0).CurrentColor().r, 1);

  // A click on the province already selected takes the selection back and closes its menu.
  user.Click(OnScreen(1));
  EXPECT_EQ(map->SelectedProvince(), nullptr);
  EXPECT_EQ(panels.Sidemenu, "hidden");
}

TEST_F(MapmodeTest, ATapGoesToTheProvinceBeneathEvenWhereACorpsSymbolReachesOverIt) {
  game.AddCorps('A', game.At(1, 1));
  game.AddCorps('A', game.At(4, 1));
  game.AddCorps('B', game.At(4, 1));
  Show();
  const ArmySymbolStyle& style = Parts().Style.Army;
  // Turns a place on a part of the front symbol into a map position. The share is measured from
  // the middle of the part, so 0.5 would be its edge.
  const auto onSymbol = [&](int column, const MapPicture& part, Vec2 share) {
    const Vec2 place = game.At(column, 1).Position + Parts().Armies.In(game.At(column, 1)).back().Offset;
    return place + part.Offset + Vec2{share.x * part.Size.x, share.y * part.Size.y};
  };
  // Where two nations share a province, the front plate stands lower, over the cell below.
  for (const auto& [column, point] : {std::pair{4, onSymbol(4, style.Plate, {0.35f, -0.4f})},
                                      {4, onSymbol(4, style.Plate, {0, -0.45f})},
                                      {1, onSymbol(1, style.Plate, {0.45f, -0.45f})},
                                      {1, onSymbol(1, style.Badge, {0.3f, 0.3f})}}) {
    Province* beneath = Parts().Provinces.PickAt(point);
    // Without this, a point inside the symbol's own cell would pass whichever of the two the tap
    // went by.
    ASSERT_NE(beneath, &game.At(column, 1)) << "the point lies beside the symbol's cell";
    // Two points may lie over the same province, and a second tap on a selected province would
    // deselect it.
    map->DeselectProvince();
    user.Tap(View().ToCanvas(point));
    EXPECT_EQ(map->SelectedProvince(), beneath) << column;
  }
}

// The map follows a dragging finger, so only a zoom during the press moves another province under it.
TEST_F(MapmodeTest, AReleaseTapsOnlyTheProvinceThatThePressBeganOn) {
  Show();
  // The drift of 0.026 takes the first point from 0.2 to 0.226, still on the province, and the
  // second from 0.235 to 0.261, past its edge. The second release then selects neither province.
  for (const auto& [edge, selected] : {std::pair{0.2f, &game.At(1)}, {0.235f, nullptr}}) {
    map->DeselectProvince();
    // Zooming in draws the world under the pointer towards the middle, here by 0.026 units a frame.
    View().Position = game.At(1).Position + Vec2{1, 0};
    const Vec2 point = View().ToCanvas(game.At(1).Position + Vec2{edge, 0});
    user.KeyDown(Key::PageDown);
    user.MouseDown(point);
    application.Step();
    user.MouseUp(point);
    application.Step();
    user.KeyUp(Key::PageDown);
    application.Step();
    // Makes sure that the zoom really happened; without it the second case would prove nothing.
    ASSERT_LT(View().Size, 3.6f);
    EXPECT_EQ(map->SelectedProvince(), selected) << edge;
    map->GetMainCamera().SetOrthographicSize(3.6f);
  }
}

TEST_F(MapmodeTest, AMergedProvinceTakesTapsWithinItsThreeCircles) {
  Province& merged = game.At(2);
  merged.ScaleLevel = 1;
  merged.Scale = {1.01f, 1.01f};
  // These points all lie on the merged province's cells, yet some miss the circles: 0.39 above the
  // centre is taken and 0.41 is not.
  for (const auto& [offset, taken] : {std::pair{Vec2{0, 0.39f}, true},
                                      {Vec2{0, 0.41f}, false},
                                      {Vec2{-0.25f, -0.18f}, true},
                                      {Vec2{0.5f, -0.18f}, true},
                                      {Vec2{-0.495f, -0.29f}, false}}) {
    const Vec2 point = merged.Position + offset;
    EXPECT_TRUE(Covers(merged, point)) << "the point lies on one of its cells";
    EXPECT_EQ(IsOnCollider(merged, point), taken) << offset.x << ", " << offset.y;
  }
  // A single province has one circle: the first point is 0.24 from its centre, the second about
  // 0.31.
  EXPECT_TRUE(IsOnCollider(game.At(3), game.At(3).Position + Vec2{-0.24f, 0}));
  EXPECT_FALSE(IsOnCollider(game.At(3), game.At(3).Position + Vec2{-0.24f, 0.2f}));
}

TEST_F(MapmodeTest, APoliticalTapSendsTheAbleCorpsAndShowsTheirPathBriefly) {
  game.Sign(ContractKind::War, 'A', 'B');
  Corps& able = game.AddCorps('A', game.At(0));
  Corps& beaten = game.AddCorps('A', game.At(0));
  // Both corps are selected, but just the second has surrendered, so the tap must sort them out.
  able.Selected = beaten.Selected = beaten.Surrendered = true;
  Show();
  Tap(3);

  EXPECT_TRUE(able.GetMoveTarget() == &game.At(3) && !able.Selected);
  EXPECT_TRUE(!beaten.HasMoveOrder() && beaten.Selected);
  ASSERT_EQ(Parts().Paths.Paths().size(), 1);
  // Three marks for each of the three steps from column 0 to 3.
  EXPECT_EQ(Parts().Paths.Paths()[0].Marks.size(), 9);
  EXPECT_EQ(Parts().Paths.Paths()[0].Tint, colors::Red);
  application.Step(3);
  EXPECT_TRUE(Parts().Paths.Paths().empty());

  // Passing false makes a path that does not fade by itself: it outlasts the 3 seconds that ended
  // the first one, and goes when its corps does.
  map->CreateWaypoints(able, false);
  application.Step(3);
  EXPECT_EQ(Parts().Paths.Paths().size(), 1) << "a selected corps keeps its path";
  game->Military().DeleteCorps(able);
  application.Step();
  EXPECT_TRUE(Parts().Paths.Paths().empty());
}

// Corps left selected that cannot march, such as a beaten one that has since retreated elsewhere, do not take
// the map's taps for orders that nobody would carry out.
TEST_F(MapmodeTest, ATapWithOnlyCorpsSelectedThatCannotMarchOpensTheTappedProvince) {
  Corps& surrendered = game.AddCorps('A', game.At(0));
  Corps& spent = game.AddCorps('A', game.At(0));
  surrendered.Surrendered = true;
  // Its single division has no organisation left, a second reason besides surrender for being
  // unable to march.
  spent.Divisions[0]->Organisation = 0;
  surrendered.Selected = spent.Selected = true;
  game.AddCorps('A', game.At(2));
  Show();
  Tap(2);

  EXPECT_EQ(map->SelectedProvince(), &game.At(2));
  EXPECT_EQ(panels.Sidemenu, "corps");
  EXPECT_TRUE(surrendered.Selected && spent.Selected);
  EXPECT_FALSE(surrendered.HasMoveOrder() || spent.HasMoveOrder());
}

TEST_F(MapmodeTest, DiplomacyShowsBlocsAndTheTappedNationsRelations) {
  game.Sign(ContractKind::Alliance, 'A', 'B');
  game.Sign(ContractKind::War, 'B', 'C');
  Show();
  map->SwitchMapmode(MapmodeKind::Diplomacy, &game['A']);
  const Color bloc = ViewOf(0).BaseColor;
  EXPECT_EQ(ViewOf(4).BaseColor, bloc);
  EXPECT_NE(ViewOf(7).BaseColor, bloc);

  Tap(4);
  // B is tapped, so the colours are B's relations: the nation itself in bright green, its ally A
  // in a darker green and its enemy C in red.
  EXPECT_EQ(ViewOf(4).BaseColor, (Color{0, 0.75f, 0, 1}));
  EXPECT_EQ(ViewOf(0).BaseColor, (Color{0, 0.66f, 0, 1}));
  EXPECT_EQ(ViewOf(7).BaseColor, (Color{0.75f, 0, 0, 1}));
  // A tap on the sea drops the nation and brings back the colours of the blocs.
  Tap(10);
  EXPECT_EQ(ViewOf(4).BaseColor, bloc);
}

TEST_F(MapmodeTest, EachMissileTakesOneNewEnemyProvince) {
  game['A'].Diplomacy.Send(ContractKind::War, game['B']);
  game['A'].ICBMs = 2;
  Show();
  map->SwitchMapmode(MapmodeKind::ICBM, &game['A']);
  EXPECT_EQ(ViewOf(4).BaseColor, Eligible);
  EXPECT_EQ(ViewOf(10).BaseColor, Ineligible);
  // C is no enemy, so this tap is ignored. The next one takes 4 as a target and ends the mode
  // after a single missile.
  Tap(7);
  Tap(4);
  EXPECT_EQ(map->CurrentMapmode(), MapmodeKind::Political);

  map->SwitchMapmode(MapmodeKind::ICBM, &game['A']);
  // Column 4 is a target already, so the second missile stays unassigned and the panel open until
  // 5 is tapped.
  Tap(4);
  EXPECT_FALSE(panels.MissilePanelClosed);
  Tap(5);
  EXPECT_TRUE(panels.MissilePanelClosed);
  EXPECT_EQ(game['A'].ICBMTargets.Items(), (std::vector{&game.At(4), &game.At(5)}));
  EXPECT_EQ(Parts().Effects.ICBMIcons().size(), 2);

  game.Play();
  EXPECT_TRUE(Parts().Effects.ICBMIcons().empty());
  EXPECT_EQ(Parts().Effects.Strikes().size(), 2);
}

TEST_F(MapmodeTest, DivisionsArePlacedOnceAndOnlyOnFreeOwnLand) {
  game->SetProvinceController(game.At(2), &game['B']);
  Division& first = AddWaitingDivision();
  AddWaitingDivision();
  AddWaitingDivision();
  Show();

  ASSERT_TRUE(map->BeginPlacing(first));
  EXPECT_FALSE(panels.ControlsAvailable);
  EXPECT_EQ(ViewOf(1).BaseColor, Eligible);
  EXPECT_EQ(ViewOf(2).BaseColor, Ineligible);
  // Column 2 is A's land but held by B: the tap places nothing and the mode goes on, so the next
  // tap can still place the division.
  Tap(2);
  Tap(1);
  EXPECT_EQ(game.At(1).CountCorps(), 1);
  EXPECT_TRUE(panels.ControlsAvailable);

  // The division already stands on the map, so the mode is not entered and the tap on 0 adds no
  // corps.
  map->BeginPlacing(first);
  Tap(0);
  EXPECT_EQ(game->CorpsList().size(), 1);
  EXPECT_EQ(map->CurrentMapmode(), MapmodeKind::Political);

  map->BeginPlacingAll();
  Tap(0);
  // Of the three divisions one was placed before, and a single tap sets down the other two.
  EXPECT_EQ(game.At(0).CountCorps(), 2);
}

TEST_F(MapmodeTest, PlacingIsNotEnteredWithNowhereToPlace) {
  for (Province* province : game->GetOwnedProvinces(game['A']))
    game->SetProvinceController(*province, &game['B']);
  Show();
  // A division is waiting, so the lack of free land is the sole reason to refuse. Both calls run,
  // since the second is skipped only when the first returns true.
  EXPECT_FALSE(map->BeginPlacing(AddWaitingDivision()) || map->BeginPlacingAll());
  EXPECT_EQ(map->CurrentMapmode(), MapmodeKind::Political);
}

TEST_F(MapmodeTest, APickedNationPulsesFromItsOwnColourToBlackAndBack) {
  Show();
  map->SwitchMapmode(MapmodeKind::NationPicking, nullptr);
  map->OnProvinceClick(game.At(7));
  const Color own = game['C'].NationColor;
  // The first step shows the plain colour. The pulse then moves 1.75 * 0.2 = 0.35 towards black a
  // step: 0.35, 0.7 and, capped, 1 at the fourth. The fifth is on its way back.
  application.Step(0.2f);
  EXPECT_EQ(ViewOf(7).BaseColor, own);
  application.Step(0.2f);
  EXPECT_EQ(ViewOf(7).BaseColor, Lerp(own, colors::Black, 1.75f * 0.2f));
  application.Step(0.2f);
  application.Step(0.2f);
  EXPECT_EQ(ViewOf(6).BaseColor, colors::Black);
  application.Step(0.2f);
  EXPECT_GT(ViewOf(8).BaseColor.r + ViewOf(8).BaseColor.g + ViewOf(8).BaseColor.b, 0);
}

}  // namespace
}  // namespace hexfront
