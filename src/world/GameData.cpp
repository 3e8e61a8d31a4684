/*
 * Reads the data folder into one GameData. Load starts with world.xml, whose sections ReadWorld
 * hands to the small readers above it, and goes on to the other files. The readers name the
 * attributes or children they accept before they use them. Resources and terrains land in arrays
 * at the value of their kind, which is the index that GameData::Template uses.
 */
#include "world/GameData.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Lists.h"

namespace hexfront {
namespace {

// The upper bound of the whole-number settings, whose lower bound is 0.
constexpr int LargestSetting = 10'000;

WorldSettings ReadSettings(const XmlElement& root) {
  const XmlElement civilEconomy = root.Child("civilEconomy");
  const XmlElement supplies = root.Child("supplies");
  const XmlElement manpower = root.Child("manpower");
  const XmlElement start = root.Child("startStocks");
  const XmlElement rules = root.Child("rules");
  civilEconomy.AllowAttributes({"metal", "material", "money"});
  supplies.AllowAttributes({"metal", "material", "oil"});
  manpower.AllowAttributes({"perProvince", "perCivilStructures"});
  start.AllowAttributes({"metalPerIncome", "oilPerIncome", "materialPerIncome", "moneyPerProvince"});
  // ReadWorld reads debugMode from this same element, so it must be allowed here although this
  // function does not use it.
  rules.AllowAttributes({"diplomaticLock", "maxLocalAims", "fogOfWar", "computerPlayers", "debugMode"});

  // Designated initializers must follow the order in which WorldSettings declares its fields. A
  // new setting also needs its name in the lists above.
  return {.CostsCivilEcoMetalPerIP = civilEconomy.Positive("metal"),
          .CostsCivilEcoMatPerIP = civilEconomy.Positive("material"),
          .CostsSuppliesMetalPerIP = supplies.Positive("metal"),
          .CostsSuppliesMatPerIP = supplies.Positive("material"),
          .CostsSuppliesOilPerIP = supplies.Positive("oil"),
          .MoneyPerCivilEcoIP = civilEconomy.Positive("money"),
          .ManpowerRatePerCS = manpower.Float("perCivilStructures", 0),
          .ManpowerRatePerProvince = manpower.Float("perProvince", 0),
          .LockForDiplomaticActions = rules.Int("diplomaticLock", 0, LargestSetting),
          .AI_MaxLocalAims = rules.Int("maxLocalAims", 0, LargestSetting),
          .StartMetalPerIncome = start.Int("metalPerIncome", 0, LargestSetting),
          .StartOilPerIncome = start.Int("oilPerIncome", 0, LargestSetting),
          .StartMaterialPerIncome = start.Int("materialPerIncome", 0, LargestSetting),
          .StartMoneyPerProvince = start.Int("moneyPerProvince", 0, LargestSetting),
          .FogOfWar = rules.Bool("fogOfWar"),
          .AI_Enabled = rules.Bool("computerPlayers")};
}

// Savegames find resources and terrains by name, so no two may share one.
std::string ReadUniqueName(const XmlElement& element, std::vector<std::string>& namesSoFar) {
  std::string name = element.SavedName("name");
  if (Contains(namesSoFar, name)) element.Fail("this name is already taken");
  // The name has been moved from, so the result is a copy of the stored one. Storing it is what
  // makes a later duplicate fail.
  return namesSoFar.emplace_back(std::move(name));
}

void ReadResources(const XmlElement& list, GameData& data) {
  // In the order of ResourceKind.
  constexpr std::array<const char*, ResourceKindCount> Elements{
      "metal", "oil", "material", "manpower", "civilStructures", "industry", "money"};
  // Each list starts with no names taken, so a terrain is not compared with the resources.
  std::vector<std::string> names;
  for (int kind = 0; kind < ResourceKindCount; ++kind) {
    const XmlElement element = list.Child(Elements[kind]);
    element.AllowAttributes({"name", "icon"});
    // The loop index serves as element, slot and kind at once: index 1 reads "oil" into
    // Resources[1], where Template(ResourceKind::Oil) looks. Reordering the enum without Elements
    // would mix up the resources.
    data.Resources[kind] = {static_cast<ResourceKind>(kind), ReadUniqueName(element, names),
                            element.Text("icon")};
  }

  // Runs after the loop because Template reads the slots filled there. The other resources may be
  // renamed freely, as long as their names stay unique.
  for (const auto& [kind, name] : {std::pair{ResourceKind::Metal, "Metal"},
                                   {ResourceKind::Oil, "Oil"},
                                   {ResourceKind::Material, "Material"},
                                   {ResourceKind::Money, "Money"}}) {
    if (data.Template(kind).ResourceName != name) list.Fail(fmt::format("\"{}\" must keep its name", name));
  }
}

void ReadTerrains(const XmlElement& list, GameData& data) {
  // In the order of TerrainKind.
  constexpr std::array<const char*, TerrainKindCount> Elements{"water", "forest", "mountains", "desert",
                                                               "plane"};
  std::vector<std::string> names;
  for (int kind = 0; kind < TerrainKindCount; ++kind) {
    const XmlElement element = list.Child(Elements[kind]);
    element.AllowAttributes({"name"});
    // The same rule as for resources: the enum value is the slot, so water is at 0 and plane at 4.
    data.Terrains[kind] = {static_cast<TerrainKind>(kind), ReadUniqueName(element, names)};
  }
}

NationTemplate ReadNationTemplate(const XmlElement& element) {
  element.AllowAttributes({"aggressiveness", "prefersInfantry", "prefersVehicles"});
  return {.Aggressiveness = element.Float("aggressiveness", 0),
          .Char_ArmyType_Infanterist = element.Bool("prefersInfantry"),
          .Char_ArmyType_Motorized = element.Bool("prefersVehicles")};
}

std::vector<std::string> ReadFlags(const XmlElement& list) {
  list.AllowChildren({"flag"});
  std::vector<std::string> flags;
  for (const XmlElement& flag : list.Children()) {
    flag.AllowAttributes({"picture"});
    flags.push_back(flag.Text("picture"));
  }
  // Whoever picks a generic flag can thus count on a loaded FlagSprites having at least one entry.
  if (flags.empty()) list.Fail("there must be at least one flag");
  return flags;
}

void ReadWorld(const XmlElement& root, GameData& data) {
  root.AllowAttributes({});
  // A new section must be added here as well as given a reader.
  root.AllowChildren({"civilEconomy", "supplies", "manpower", "startStocks", "rules", "nation", "resources",
                      "terrains", "flags"});
  data.Settings = ReadSettings(root);
  data.Debug_Mode = root.Child("rules").Bool("debugMode");
  data.TemplateNation = ReadNationTemplate(root.Child("nation"));
  ReadResources(root.Child("resources"), data);
  ReadTerrains(root.Child("terrains"), data);
  data.FlagSprites = ReadFlags(root.Child("flags"));
}

}  // namespace

GameData GameData::Load(const std::filesystem::path& folder) {
  GameData data;
  data.Folder = folder;
  // The document is a temporary that ends with this statement, so ReadWorld has to copy what it
  // keeps into data.
  ReadWorld(XmlDocument(folder / "world.xml").Root("world"), data);
  data.Generator = ReadGeneratorSettings(folder);
  // This reader and ReadDivisions receive the whole data and can see what earlier steps filled in,
  // so check them before changing the order.
  ReadBuildings(folder / "buildings.xml", data);
  data.Technologies = ReadTechnologies(folder / "technologies.xml");
  ReadDivisions(folder / "divisions.xml", data);
  data.Contracts = ReadContractTemplates(folder / "contracts.xml");
  data.Tips = ReadAdvices(folder / "tips.xml");
  data.Tutorials = ReadAdvices(folder / "tutorials.xml");
  return data;
}

}  // namespace hexfront
