/*
 * Checks what is derived from a map's cells, namely seas and beaches, and how CompressMap joins
 * three cells into one province. The maps are given as rows of letters, with the first string as
 * row 0, so At(1, 1) is the second letter of the second string.
 */
#include <gmock/gmock.h>

#include "base/Lists.h"
#include "support/TestWorld.h"
#include "world/generation/ProvinceMerging.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

OrderedSet<Province*> Everything(const TestWorld& game) {
  OrderedSet<Province*> provinces;
  provinces.AddAll(game->Provinces());
  return provinces;
}

TEST(DerivedMapData, AnIsthmusPartsTwoSeasAndTouchesBoth) {
  const TestWorld game({"~~A~AA"});
  EXPECT_EQ(game->OceanCount, 2);
  EXPECT_THAT(game->GetAllWaters_Internal(), ElementsAre(&game.At(0), &game.At(1), &game.At(3)));
  EXPECT_THAT(game.At(1).ConnectedOceans, ElementsAre(Ocean{0}));
  EXPECT_THAT(game.At(2).ConnectedOceans, ElementsAre(Ocean{0}, Ocean{1}));
  EXPECT_THAT(game.At(5).ConnectedOceans, ElementsAre());
  // Only land next to water is a beach: column 2 between the seas and column 4 beside the second
  // one, but no water cell.
  for (int column = 0; column < 6; ++column) EXPECT_EQ(game.At(column).IsBeach(), column == 2 || column == 4);
}

TEST(ProvinceMerging, KeepsTheLastCellOfTheCommonestTerrainAndOnlyItsKindOfDeposit) {
  using enum TerrainKind;
  struct Case {
    TerrainKind Top, Left, Right;
    bool KeepsLeft;
    int CivilStructures;
    float Metal, Oil;
  };
  // The cells count in the order top, left, right. With Plane, Plane, Forest the last Plane is the
  // left cell; with three different terrains the right one stays. Civil structures come to one per
  // cell and one more per mountain, as in 3 + 1 = 4. Metal adds up only if the kept cell is
  // mountains, oil only if it is plane or desert; otherwise the kept cell has just its own.
  for (const Case& c :
       {Case{Forest, Plane, Desert, false, 3, 1, 6}, Case{Plane, Plane, Forest, true, 3, 1, 6},
        Case{Forest, Mountains, Forest, false, 4, 1, 2},
        Case{Mountains, Mountains, Mountains, false, 6, 3, 2}}) {
    const TestWorld game({"AA", "AB"});
    Province& kept = game.At(c.KeepsLeft ? 0 : 1);
    Province& outsider = game.At(1, 1);
    game.At(0, 1).SetTerrain(c.Top);
    game.At(0).SetTerrain(c.Left);
    game.At(1).SetTerrain(c.Right);
    for (Province* cell : game->Provinces()) {
      for (ProvinceEnhancement& enhancement : cell->Enhancements) enhancement.Level = 1;
      cell->GetResource(ResourceKind::Metal).ProductionPerRound = 1;
      cell->GetResource(ResourceKind::Oil).ProductionPerRound = 2;
      cell->GetResource(ResourceKind::Manpower).Amount = 3;
    }
    CompressMap(game.World(), Everything(game));

    ASSERT_THAT(game->Provinces(), ElementsAre(&kept, &outsider));
    EXPECT_EQ(kept.ScaleLevel, 1);
    // Halfway between the outermost cells: the rows lie at 0 and 0.36. The mean of the three cells
    // would be 0.12.
    EXPECT_EQ(kept.Position, (Vec2{0.25f, 0.18f}));
    EXPECT_THAT(kept.Neighbours, ElementsAre(&outsider));
    EXPECT_THAT(outsider.Neighbours, ElementsAre(&kept));
    EXPECT_EQ(kept.GetResource(ResourceKind::CS).Amount, c.CivilStructures);
    EXPECT_EQ(kept.GetResource(ResourceKind::Industry).Amount, 3);
    EXPECT_EQ(kept.GetResource(ResourceKind::Material).ProductionPerRound, 3);
    EXPECT_EQ(kept.GetResource(ResourceKind::Manpower).Amount, 9);
    EXPECT_EQ(kept.GetResource(ResourceKind::Metal).ProductionPerRound, c.Metal);
    EXPECT_EQ(kept.GetResource(ResourceKind::Oil).ProductionPerRound, c.Oil);
    // Fortresses do not add up: three of level 1 stay level 1.
    EXPECT_EQ(kept.GetEnhancement(EnhancementKind::Fortress).Level, 1);
  }
}

TEST(ProvinceMerging, NeedsThreeMarkedSingleCellsOfOneOwner) {
  // From the left: a group, a cell whose partner is taken, one with a foreign partner, and two with an
  // unmarked one.
  const TestWorld game({"AAABBB", "AABBBA"});
  OrderedSet<Province*> marked = Everything(game);
  marked.Remove(&game.At(4));
  CompressMap(game.World(), marked);
  // Twelve cells, of which one group of three becomes a single province.
  EXPECT_EQ(Count(game->Provinces()), 10);
}

}  // namespace
}  // namespace hexfront
