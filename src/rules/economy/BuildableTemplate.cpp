/*
 * Reads the enhancements and the missile from XML into the game data. ReadBuildings walks the
 * document, and ReadEnhancement and ReadMissile each put their own checks around
 * ReadBuildableTemplate, which reads what all buildable things share. Anything that breaks a rule
 * is reported through Fail on the element concerned, and the code after such a check relies on the
 * rule being kept.
 */
#include "rules/economy/BuildableTemplate.h"

#include <algorithm>
#include <array>

#include "world/GameData.h"

namespace hexfront {
namespace {

// By EnhancementKind.
constexpr std::array<std::string_view, EnhancementKindCount> EnhancementKindNames{"CS", "Industry",
                                                                                  "Material", "Fortress"};
// A generated province may start with levels as high as these.
constexpr std::array<int, EnhancementKindCount> LowestMaxLevels{1, 3, 2, 1};
constexpr int HighestMaxLevel = 100;

// A cost that is left out counts as 0, which is also the lowest value allowed.
float ReadCost(const XmlElement& costs, const char* attribute) {
  return costs.FloatOr(attribute, 0, /*min=*/0);
}

EnhancementTemplate ReadEnhancement(const XmlElement& element) {
  element.AllowAttributes({"kind", "name", "icon", "maxLevel"});
  element.AllowChildren({"description", "costs"});
  const auto kindName = std::ranges::find(EnhancementKindNames, element.Text("kind"));
  if (kindName == EnhancementKindNames.end()) element.Fail("unknown kind of enhancement");
  // The position in the name table serves both as the enum value and as the index of the lowest
  // maximum level. "Material" is at position 2, so its maxLevel must lie from 2 to 100.
  const auto kind = kindName - EnhancementKindNames.begin();

  const BuildableTemplate buildable = ReadBuildableTemplate(element);
  if (buildable.CostsManpower != 0) element.Fail("an enhancement costs no manpower: its menu shows none");
  return {.Kind = static_cast<EnhancementKind>(kind),
          .Title = buildable.BuildName,
          .Icon = buildable.Sprite,
          .MaxLevel = element.Int("maxLevel", LowestMaxLevels[kind], HighestMaxLevel),
          .Buildable = buildable};
}

BuildableTemplate ReadMissile(const XmlElement& element) {
  element.AllowAttributes({"name", "icon"});
  element.AllowChildren({"description", "costs"});
  BuildableTemplate missile = ReadBuildableTemplate(element);
  if (missile.BuildName != "ICBM") element.Fail("the missile must be named \"ICBM\"");
  return missile;
}

}  // namespace

// The five stocks may be left out, but the industry points must be above 0 and the rounds at least
// 1, so nothing is finished without some building.
BuildableTemplate ReadBuildableTemplate(const XmlElement& element) {
  const XmlElement costs = element.Child("costs");
  costs.AllowAttributes({"metal", "material", "oil", "money", "manpower", "industry", "rounds"});
  return {.BuildName = element.SavedName("name"),
          .Information = element.Child("description").Paragraph(),
          .Sprite = element.Text("icon"),
          .CostsMetal = ReadCost(costs, "metal"),
          .CostsMaterial = ReadCost(costs, "material"),
          .CostsOil = ReadCost(costs, "oil"),
          .CostsMoney = ReadCost(costs, "money"),
          .CostsManpower = ReadCost(costs, "manpower"),
          .CostsIndustryPerRound = costs.Positive("industry"),
          .RoundsToBuild = costs.Int("rounds", 1)};
}

void ReadBuildings(const std::filesystem::path& file, GameData& data) {
  const XmlDocument document(file);
  const XmlElement root = document.Root("buildings");
  root.AllowAttributes({});
  root.AllowChildren({"enhancement", "missile"});

  // An empty title marks a kind as not yet read, so titles from an earlier reading must be cleared
  // or the check below would take them for duplicates.
  data.Enhancements = {};
  for (const XmlElement& element : root.Children("enhancement")) {
    const EnhancementTemplate enhancement = ReadEnhancement(element);
    if (!data.Template(enhancement.Kind).Title.empty()) element.Fail("a second enhancement of this kind");
    // The new enhancement is compared before it is stored, or it would find its own title.
    if (std::ranges::count(data.Enhancements, enhancement.Title, &EnhancementTemplate::Title) > 0) {
      element.Fail("a second enhancement of this name");
    }
    data.Enhancements[static_cast<int>(enhancement.Kind)] = enhancement;
  }
  // Duplicates have been refused by now, so fewer elements than slots means that some kind was
  // left out.
  if (root.Children("enhancement").size() < data.Enhancements.size()) root.Fail("an enhancement is missing");
  data.TemplateICBM = ReadMissile(root.Child("missile"));
}

}  // namespace hexfront
