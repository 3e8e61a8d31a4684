/*
 * Reads the kinds of division from a file, checks them and computes their values at a given level.
 * The limits depend on the technologies' highest levels and full bonuses, so those must already be
 * in the game data. The checks cover the extremes that play can reach, level 0 and fully
 * researched terrain bonuses, so that later calculations need not test for them.
 */
#include "rules/military/DivisionTemplate.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/XmlReader.h"
#include "world/GameData.h"

namespace hexfront {
namespace {

// With a terrain bonus of this size a defender would take no damage at all.
constexpr float Invulnerable = 2;
constexpr float LargestValue = 10'000;

struct TerrainBonus {
  const char* Attribute;
  float DivisionValues::*Value;
  TechKind RaisedBy;
};

// Ties each attribute to the value it fills and the technology that raises it, so one loop can
// read and check all four.
constexpr std::array TerrainBonuses{
    TerrainBonus{"plane", &DivisionValues::BonusDefPlane, TechKind::DefPlane},
    TerrainBonus{"forest", &DivisionValues::BonusDefForest, TechKind::DefForest},
    TerrainBonus{"mountains", &DivisionValues::BonusDefMountains, TechKind::DefMountains},
    TerrainBonus{"desert", &DivisionValues::BonusDefDesert, TechKind::DefDesert}};

int MaxLevelOf(TechKind kind, const GameData& data) {
  return FindTechnology(data.Technologies, kind).MaxLevel;
}

float FullBonusOf(TechKind kind, const GameData& data) {
  return FindTechnology(data.Technologies, kind).FullBonus();
}

float ReadTerrainBonus(const XmlElement& element, const TerrainBonus& bonus, const GameData& data) {
  const float value = element.Float(bonus.Attribute, 0);
  // Camouflage counts for every terrain, on top of the terrain's own technology. A bonus of 1.5
  // with 0.25 from each reaches 2 and is refused.
  if (value + FullBonusOf(bonus.RaisedBy, data) + FullBonusOf(TechKind::Camouflage, data) >= Invulnerable) {
    element.Fail(fmt::format("research would raise \"{}\" to {} or more", bonus.Attribute, Invulnerable));
  }
  return value;
}

DivisionValues ReadValues(const XmlElement& element, const GameData& data) {
  element.AllowAttributes({"soft", "hard", "defense", "staticDefense", "organisation", "supply", "plane",
                           "forest", "mountains", "desert"});
  DivisionValues values;
  values.SoftAttack = element.Float("soft", 0, LargestValue);
  values.HardAttack = element.Float("hard", 0, LargestValue);
  values.Defense = element.Float("defense", 0, LargestValue);
  values.StaticDefense = element.Float("staticDefense", 0, LargestValue);
  // The minimum is 1 because the share of organisation is found by dividing by this maximum.
  values.MaxOrganisation = element.Float("organisation", 1, LargestValue);
  values.Organisation = values.MaxOrganisation;
  values.SupplyUsage = element.Float("supply", 0, LargestValue);
  for (const TerrainBonus& bonus : TerrainBonuses)
    values.*bonus.Value = ReadTerrainBonus(element, bonus, data);
  return values;
}

DivisionTemplate ReadDivision(const XmlElement& element, const GameData& data) {
  element.AllowAttributes({"name", "icon", "level", "vehicle", "usesOil", "aiStandard", "aiNeverBuilds"});
  element.AllowChildren({"description", "costs", "start", "end"});
  DivisionTemplate division;
  division.Buildable = ReadBuildableTemplate(element);
  division.HardTarget = element.BoolOr("vehicle", false);
  division.UsesOil = element.BoolOr("usesOil", false);
  division.AI_Standard_Div = element.BoolOr("aiStandard", false);
  division.AI_Never_Build = element.BoolOr("aiNeverBuilds", false);
  // Just the level for the division's own arm is read, and TechVehicles and TechInfantry each look
  // at theirs.
  if (division.HardTarget) {
    division.RequiredVehTechLvl = element.Int("level", 1, MaxLevelOf(TechKind::Vehicles, data));
  } else {
    division.RequiredInfTechLvl = element.Int("level", 1, MaxLevelOf(TechKind::Infantry, data));
  }
  division.Start = ReadValues(element.Child("start"), data);
  division.End = ReadValues(element.Child("end"), data);
  // Vehicles are at level 0 until their technology is researched.
  if (division.ValueAt(&DivisionValues::MaxOrganisation, 0, MaxLevelOf(TechKind::Infantry, data)) < 1) {
    // With 10 at the start, 100 at the end and 10 levels, a step is 10 and level 0 has nothing.
    // Anything below 1 is refused, since the modernizer cuts fractions off and would make it 0.
    element.Fail("the organisation rises so steeply that level 0 would have none");
  }
  return division;
}

bool HasDivision(const GameData& data, const std::string& name) {
  return std::ranges::count(data.Divisions, name, &DivisionTemplate::DivisionName) > 0;
}

}  // namespace

float DivisionTemplate::ValueAt(float DivisionValues::*value, int level, int maxLevel) const {
  // There is one step fewer than there are levels, so maxLevel must be at least 2.
  const float step = (End.*value - Start.*value) / static_cast<float>(maxLevel - 1);
  // Level 1 gives the start value and maxLevel the end value. From 20 to 60 over 5 levels a step
  // is 10, so level 3 has 40, and level 0 lies one step below the start with 10.
  return Start.*value + step * static_cast<float>(level - 1);
}

void ReadDivisions(const std::filesystem::path& file, GameData& data) {
  const XmlDocument document(file);
  const XmlElement root = document.Root("divisions");
  root.AllowAttributes({"borderGuard"});
  root.AllowChildren({"division"});
  data.Divisions.clear();
  for (const XmlElement& element : root.Children()) {
    DivisionTemplate division = ReadDivision(element, data);
    // A savegame knows a queued item by its name alone.
    if (HasDivision(data, division.DivisionName()) || division.DivisionName() == "ICBM") {
      element.Fail("this name is taken");
    }
    // Divisions are added one by one, so the test above also finds a name used earlier in the same
    // file.
    data.Divisions.push_back(std::move(division));
  }
  data.DivBorderGuard = root.Text("borderGuard");
  // Tested after the loop, so the border guard may be any division of the file, wherever it
  // stands.
  if (!HasDivision(data, data.DivBorderGuard)) root.Fail("\"borderGuard\" names no division");
}

}  // namespace hexfront
