/*
 * Checks how a division gets its values from its template, its level and research, and what the
 * data of divisions may contain. The first test builds its own template with numbers that are easy
 * to follow, two more hold the shipped data to rules that players rely on, and the last spoils one
 * attribute at a time and expects the reader to refuse the file with a fitting message.
 */
#include <gmock/gmock.h>

#include "rules/military/Division.h"
#include "support/TemporaryFolder.h"
#include "support/TestArmies.h"

namespace hexfront {
namespace {

TEST(Division, ValuesAreInterpolatedByLevelAndRaisedByResearch) {
  GameData data = ArmyData();
  for (TechnologyTemplate& technology : data.Technologies) {
    // The levels run from 1 to 3, so level 2 lies exactly halfway between start and end.
    if (technology.Kind == TechKind::Infantry) technology.MaxLevel = 3;
  }
  data.Divisions[0].Start = {2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1};
  data.Divisions[0].End = {9, 9, 9, 9, 9, 9, 9, 1.5f, 1, 1, 1};
  TestWorld game({"A"}, data);
  game['A'].Research.InfOrgFactor = 1.5f;
  game['A'].Research.BonusDefForest = 0.125f;
  Division& division = *game.AddCorps('A', game.At(0)).Divisions[0];

  // Halfway from 2 to 9 is 5.5. Most values are rounded down to 5, while supply usage keeps the
  // fraction. Research comes after the rounding, so the maximum organisation is 1.5 * 5 = 7.5. The
  // forest bonus at level 2 is 1.25 and research adds 0.125, which makes 1.375.
  for (const auto& [level, whole, exact] : {std::tuple{1, 2.0f, 2.0f}, {2, 5.0f, 5.5f}, {3, 9.0f, 9.0f}}) {
    division.Modernizer.CurrentLevel = level;
    division.Modernizer.CalculateFinalValues(false);
    EXPECT_THAT((std::array{division.SoftAttack, division.HardAttack, division.Organisation, division.Defense,
                            division.StaticDefense}),
                testing::Each(whole));
    EXPECT_EQ(division.MaxOrganisation, 1.5f * whole);
    EXPECT_EQ(division.SupplyUsage, exact);
    EXPECT_EQ(division.BonusDefForest, 0.875f + 0.25f * level);
  }
  division.Organisation = 1;
  // With false, organisation was set anew each time; with true, the division keeps the 1 it has
  // left.
  division.Modernizer.CalculateFinalValues(true);
  EXPECT_EQ(division.Organisation, 1);
}

TEST(ShippedDivisions, KeepThePromisesOfTheTerrainHelp) {
  int atHomeInForests = 0;
  for (const DivisionTemplate& division : ShippedData().Divisions) {
    SCOPED_TRACE(division.DivisionName());
    for (const DivisionValues& values : {division.Start, division.End}) {
      EXPECT_EQ(values.BonusDefPlane, 1);
      EXPECT_EQ(values.BonusDefMountains >= 1, division.DivisionName() == "Mountaineers");
      EXPECT_EQ(values.BonusDefDesert >= 1, division.DivisionName() == "Desert Infantry");
    }
    atHomeInForests += division.Start.BonusDefForest > 1 && division.End.BonusDefForest > 1;
  }
  // More than half must do better in forests at both ends of their levels: of nine divisions, four
  // would give 8 and fail, five give 10 and pass.
  EXPECT_GT(2u * atHomeInForests, ShippedData().Divisions.size());
}

TEST(ShippedDivisions, RewardEveryLevelOfResearch) {
  const GameData& data = ShippedData();
  for (const auto& [kind, required] : {std::pair{TechKind::Infantry, &DivisionTemplate::RequiredInfTechLvl},
                                       {TechKind::Vehicles, &DivisionTemplate::RequiredVehTechLvl}}) {
    for (int level = 1; level <= FindTechnology(data.Technologies, kind).MaxLevel; ++level) {
      // The count uses the pointer to member as its projection and asks for an exact match. A
      // level that only lies between the requirements of two divisions would fail.
      EXPECT_GT(std::ranges::count(data.Divisions, level, required), 0) << "level " << level;
    }
  }
}

TEST(DivisionData, ValuesThatWouldBreakTheRulesAreRefused) {
  const std::string shipped = ReadFile(ShippedData().Folder / "divisions.xml");
  const TemporaryFolder folder;
  // Each case starts from the shipped text again, so a complaint can come only from the one value
  // changed.
  for (const auto& [attribute, value, complaint] : {std::tuple{" forest", "1.99", "research would raise"},
                                                    {" organisation", "0", "organisation"},
                                                    {" organisation", "1", "level 0"},
                                                    {" level", "99", "level"},
                                                    {" name", "Militia", "taken"},
                                                    {" borderGuard", "Nobody", "names no division"}}) {
    std::string text = shipped;
    // The leading space keeps the search from matching the end of a longer attribute name. Start
    // is the first character after the opening quote, and the text up to the closing quote is
    // replaced, in the first place found only.
    const std::size_t start = text.find('"', text.find(std::string(attribute) + "=\"")) + 1;
    text.replace(start, text.find('"', start) - start, value);
    WriteFileSafely(folder / "divisions.xml", text);
    GameData data = ShippedData();
    EXPECT_THAT([&] { ReadDivisions(folder / "divisions.xml", data); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace hexfront
