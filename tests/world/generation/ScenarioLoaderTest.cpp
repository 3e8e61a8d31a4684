/*
 * Checks how a scenario becomes a world, from pictures whose pixels are cells and from an XML
 * entry that gives nations their flags and aims. The fixture draws small pictures into a temporary
 * folder, and Import() writes a scenarios.xml around the given attributes, reads it back and sets
 * up the world. Pictures are drawn from the top row down but read from the bottom row up, so the
 * first provinces belong to the last string.
 */
#include <map>

#include <gmock/gmock.h>

#include "base/Bitmap.h"
#include "base/Lists.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"
#include "world/generation/ScenarioEntry.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ScenarioImport : public testing::Test {
protected:
  ScenarioImport() {
    data.Folder = folder.Path();
    data.Generator = {};
    Draw("map", {"RRB", "#~R"});
  }

  // The rows are given as they look, the top one first.
  void Draw(const std::string& name, const std::vector<std::string>& rows) const {
    // M and m differ only in their alpha value, which lets a test show that a nearly equal colour
    // is not taken for mountains.
    const std::map<char, Pixel> inks{{'#', {0, 0, 0}},   {'~', {255, 255, 255}}, {'R', {255, 0, 0}},
                                     {'B', {0, 0, 200}}, {'M', {128, 128, 128}}, {'m', {128, 128, 128, 254}},
                                     {'D', {64, 64, 64}}};
    // The first row gives the width, so the others must be at least as long. A letter without an
    // ink throws.
    Bitmap image(Count(rows[0]), Count(rows));
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) image.At(x, y) = inks.at(rows[y][x]);
    }
    image.Save(folder / (name + ".png"));
  }

  std::unique_ptr<WorldController> Import(std::string_view attributes, std::string_view nations = "") const {
    WriteFileSafely(folder / "scenarios.xml",
                    fmt::format("<scenarios><scenario {}><nations>{}</nations></scenario></scenarios>",
                                attributes, nations));
    const ScenarioEntry scenario = ReadScenarios(folder.Path()).at(0);
    return WorldController::SetupWorld(data, 1, scenario);
  }

  TemporaryFolder folder;
  GameData data = QuietData();
};

TEST_F(ScenarioImport, ReadsCellsNationsAndTerrainFromTheBottomRowUp) {
  Draw("terrain", {"DDDD", "mD~D", "MM~D"});
  // The compress picture does not exist, and the import goes on without merging. A missing nations
  // picture is an error, as the last test shows.
  const auto world = Import("nationsMap='map' terrainMap='terrain' compressMap='missing'");
  ASSERT_EQ(Count(world->Nations()), 2);
  const Nation* red = world->Nations()[0];
  const Nation* blue = world->Nations()[1];
  EXPECT_EQ(red->NationColor, colors::Red);

  using Facts = std::tuple<Vec2, TerrainKind, const Nation*>;
  std::vector<Facts> cells;
  for (const Province* p : world->Provinces())
    cells.emplace_back(p->Position, p->Terrain().Kind, p->OwnedBy());
  using enum TerrainKind;
  // The bottom left cell is # and yields no province, so the list starts at column 1 with x = 0.5.
  // The terrain picture is one column and one row larger than the map; what sticks out on the
  // right and at the top is ignored.
  EXPECT_THAT(cells, ElementsAre(Facts{{0.5f, 0}, Mountains, nullptr}, Facts{{1, 0}, Plane, red},
                                 Facts{{0.25f, 0.36f}, Plane, red}, Facts{{0.75f, 0.36f}, Desert, red},
                                 Facts{{1.25f, 0.36f}, Plane, blue}));
}

TEST_F(ScenarioImport, WrapsOnlyWhenAskedTo) {
  for (const bool wraps : {false, true}) {
    const auto world = Import(wraps ? "nationsMap='map' worldEffect='tRUE'" : "nationsMap='map'");
    EXPECT_EQ(world->WorldEffect, wraps);
    // With the # cell left out, provinces 2 and 4 are the two ends of the upper row, which touch
    // only if the world wraps round.
    EXPECT_EQ(world->Provinces()[2]->Neighbours.Contains(world->Provinces()[4]), wraps);
  }
}

TEST_F(ScenarioImport, GivesFlagsAndAimsByColour) {
  // Entries without a colour, or with one that is not on the map, are passed over. Red appears
  // twice: the later entry sets flag 2 but has no <globalAims>, so the aim from the earlier one
  // stays.
  const auto world = Import("nationsMap='map'", R"(
      <nation flag="1"/>
      <nation color="1,2,3" flag="1"/>
      <nation color="255,0,0" flag="1"><globalAims><AimWorldPolice/></globalAims></nation>
      <nation color="255.0, 0, 0" flag="2"/>
      <nation color="0,0,200"><globalAims/></nation>)");
  EXPECT_EQ(world->Nations()[0]->Flag, data.FlagSprites[2]);
  EXPECT_THAT(world->Nations()[0]->Aims.Global(), ElementsAre(GlobalAim::WorldPolice));
  EXPECT_THAT(world->Nations()[1]->Aims.Global(), ElementsAre());
}

TEST_F(ScenarioImport, FindsItsNationsAtAnyDepthAndPassesOverWhatItDoesNotKnow) {
  WriteFileSafely(folder / "scenarios.xml", R"(
      <game><scenarios>
        <scenario name="Two shores" nationsMap="map" author="someone">
          <note>Drawn by hand.</note>
          <map><nations>
            <nation color="255,0,0" flag="1" colour="blue"/>
            <side><nation color="0,0,200" flag="2"><globalAims><AimWorldPolice/></globalAims></nation></side>
          </nations></map>
          <nations><nation color="255,0,0" flag="3"/></nations>
        </scenario>
      </scenarios></game>)");
  const auto world = WorldController::SetupWorld(data, 1, ReadScenarios(folder.Path()).at(0));
  // Flag 1 and not 3: only the first <nations> element counts, though its nations may lie deeper
  // inside it.
  EXPECT_EQ(world->Nations()[0]->Flag, data.FlagSprites[1]);
  EXPECT_EQ(world->Nations()[1]->Flag, data.FlagSprites[2]);
  EXPECT_THAT(world->Nations()[1]->Aims.Global(), ElementsAre(GlobalAim::WorldPolice));
}

TEST_F(ScenarioImport, ACompressPictureMergesItsMarksAndAllWater) {
  Draw("map", {"~~R~R~", "~~RRRR"});
  Draw("marks", {"##M###", "##MM##"});
  // A blank name means no merging, so all 6 x 2 cells stay.
  EXPECT_EQ(Count(Import("nationsMap='map' compressMap=' '")->Provinces()), 12);
  const auto world = Import("nationsMap='map' compressMap='marks'");
  // The three marked cells become one, and so do three of the four water cells on the left, though
  // unmarked: 12 - 2 - 2 = 8. The single water cells on the right find no partners.
  EXPECT_EQ(Count(world->Provinces()), 8);
  CheckInvariants(*world);
}

TEST_F(ScenarioImport, RefusesADamagedScenarioWithAReason) {
  Draw("narrow", {"MM", "MM"});
  Draw("low", {"MMM"});
  Draw("endless", {std::string(WorldController::LargestSide + 1, 'M')});
  // This path leads back to the existing map.png, so the refusal must come from the form of the
  // name and not from a file that is not found.
  const std::string outside = "../" + folder.Path().filename().string() + "/map";
  struct Case {
    std::string Attributes, Nations, Reason;
  };
  for (const Case& c :
       std::vector<Case>{{"", "", "nationsMap"},
                         {"nationsMap='missing'", "", "missing.png"},
                         {"nationsMap='endless'", "", "too large"},
                         {"nationsMap='map' terrainMap='narrow'", "", "narrow.png is smaller"},
                         {"nationsMap='map' compressMap='low'", "", "low.png is smaller"},
                         {"nationsMap='" + outside + "'", "", "not the name of a resource"},
                         {"nationsMap='map' terrainMap='" + (folder / "map").string() + "'", "",
                          "not the name of a resource"},
                         {"nationsMap='map'", "<nation color='255,0'/>", "three numbers"},
                         {"nationsMap='map'", "<nation color='255,0,red'/>", "three numbers"},
                         {"nationsMap='map'", "<nation color='256,0,0'/>", "three numbers"}}) {
    EXPECT_THAT([&] { Import(c.Attributes, c.Nations); }, ThrowsMessage<Error>(HasSubstr(c.Reason)))
        << c.Attributes << c.Nations;
  }
}

}  // namespace
}  // namespace hexfront
