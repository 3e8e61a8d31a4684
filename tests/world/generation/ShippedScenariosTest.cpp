/*
 * Sets up a world from each shipped scenario and checks that it agrees with its own description
 * and gives the nations a fair start. Nations are matched with their XML elements by the text of
 * their colour, the one key that both sides share. The helpers use gtest's ASSERT macros, which
 * leave the helper and not the test, so later checks still run after a failure. The Europe test
 * also sends the world through a savegame and repeats the nation checks on the loaded copy.
 */
#include <cmath>
#include <map>

#include <gmock/gmock.h>

#include "base/Bitmap.h"
#include "base/Lists.h"
#include "base/Numbers.h"
#include "support/TestWorld.h"
#include "world/generation/ScenarioEntry.h"

namespace hexfront {
namespace {

constexpr Color SeaColor = Color::FromBytes(56, 119, 168);
// Channels run from 0 to 1, so 0.2 is a difference of 51 out of 255 in one channel.
constexpr float ClearColorDistance = 0.2f;

float ColorDistance(Color a, Color b) {
  return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

std::string ColorText(Color color) {
  return fmt::format("{:.0f},{:.0f},{:.0f}", color.r * 255, color.g * 255, color.b * 255);
}

void ExpectListedNations(const ScenarioEntry& scenario, const WorldController& world) {
  // Each matched nation is taken out of the map. A second element with the same colour therefore
  // finds nothing and fails, and a nation without an element is left over for the last check.
  std::map<std::string, const Nation*> unlisted;
  for (const Nation* nation : world.Nations()) unlisted[ColorText(nation->NationColor)] = nation;
  for (const XmlElement& element : scenario.GetNationsXMLElements()) {
    const auto entry = unlisted.extract(element.Text("color"));
    ASSERT_TRUE(entry) << element.Place();
    const std::string flag = element.Text("flag");
    // A flag that parses as a number is an index into the FlagSprites of the data; other text
    // names a picture under "Flags/".
    const auto number = ParseInt(flag);
    EXPECT_EQ(entry.mapped()->Flag, number ? world.Data().FlagSprites.at(*number) : "Flags/" + flag);
    if (const auto aims = element.FindChild("globalAims")) {
      EXPECT_EQ(entry.mapped()->Aims.Global().size(), aims->Children().size()) << element.Place();
    }
  }
  EXPECT_THAT(unlisted, testing::IsEmpty());
}

void ExpectFairStart(const Nation& nation) {
  SCOPED_TRACE(ColorText(nation.NationColor));
  int mountains = 0;
  // Starting from the distance to the sea means that each nation must stand out from the water,
  // even if it has no foreign neighbour.
  float nearestColor = ColorDistance(nation.NationColor, SeaColor);
  for (const Province* province : nation.World().GetOwnedProvinces(nation)) {
    mountains += province->Terrain().Kind == TerrainKind::Mountains;
    for (const Province* neighbour : province->Neighbours) {
      // Null for a province without an owner, such as water.
      const Nation* other = neighbour->OwnedBy();
      if (other && other != &nation)
        nearestColor = std::min(nearestColor, ColorDistance(nation.NationColor, other->NationColor));
    }
  }
  EXPECT_GE(nation.World().CountOwnedProvinces(nation), 6);
  EXPECT_GE(mountains, 3);
  EXPECT_GE(nearestColor, ClearColorDistance);
}

void ExpectOneLinkedMap(const WorldController& world) {
  OrderedSet<Province*> reached{world.Provinces().front()};
  // The set grows while it is walked, so the count is read afresh on each pass. The loop ends when
  // the last province reached adds no new neighbour.
  for (int i = 0; i < Count(reached); ++i) {
    Province* province = reached[i];
    ASSERT_EQ(province->IsWater(), !province->OwnedBy()) << "a terrain mark lies on water";
    // Links must run both ways, or what can be reached would depend on the province the walk began
    // from.
    for (const Province* neighbour : province->Neighbours)
      ASSERT_TRUE(neighbour->Neighbours.Contains(province));
    reached.AddAll(province->Neighbours);
  }
  EXPECT_EQ(reached.size(), world.Provinces().size());
}

TEST(ShippedScenarios, AreWholeAndFair) {
  for (const ScenarioEntry& scenario : ReadScenarios(FindDataFolder())) {
    SCOPED_TRACE(scenario.Caption);
    EXPECT_NE(scenario.Description, "");
    // The import passes over these two in silence when they are missing.
    for (const std::string& picture : {scenario.TerrainMapFile, scenario.CompressMapFile}) {
      if (!picture.empty()) Bitmap::Load(FindDataFolder() / (picture + ".png"));
    }

    const auto world = WorldController::SetupWorld(ShippedData(), 1, scenario);
    EXPECT_LE(Count(world->Provinces()), 10'000);
    ExpectListedNations(scenario, *world);
    ExpectOneLinkedMap(*world);
    for (const Nation* nation : world->Nations()) ExpectFairStart(*nation);
  }
}

TEST(ShippedScenarios, EuropeHasOpenStraitsAndKeepsItsMergedProvincesAndFlagsInASavegame) {
  const auto scenarios = ReadScenarios(FindDataFolder());
  const auto europe = std::find_if(scenarios.begin(), scenarios.end(), [](const ScenarioEntry& scenario) {
    return scenario.Caption == "Europe";
  });
  ASSERT_NE(europe, scenarios.end());
  const auto world = WorldController::SetupWorld(ShippedData(), 1, *europe);
  EXPECT_EQ(world->OceanCount, 1);

  // The second world is built from the save text alone, so whatever the save leaves out shows up
  // as a difference below.
  const auto loaded = LoadWorld(ShippedData(), 1, XmlDocument("savegame.xml", SavegameText(*world)));
  ExpectListedNations(*europe, *loaded);
  const auto shapes = [](const WorldController& map) {
    std::vector<std::tuple<Vec2, int, int>> all;
    for (const Province* p : map.Provinces())
      all.emplace_back(p->Position, p->ScaleLevel, Count(p->Neighbours));
    return all;
  };
  // A plain grid has one province for each cell, so fewer provinces than cells means that some
  // were merged.
  EXPECT_LT(Count(world->Provinces()), world->Width * world->Height);
  // The vectors are compared in order, so the provinces must also come back in the same sequence.
  EXPECT_TRUE(shapes(*loaded) == shapes(*world));
}

}  // namespace
}  // namespace hexfront
