/*
 * Reads the technology file into a list in file order and refuses one that the game could not work
 * with. Each element is checked against those read before it, which catches doubles and
 * prerequisites that come too late; checks on the list as a whole follow at the end.
 * Research::GetTech and FindTechnology look a kind up without testing that it is there, so they
 * depend on these checks.
 */
#include "rules/economy/TechnologyTemplate.h"

#include <algorithm>
#include <array>

#include "base/XmlReader.h"

namespace hexfront {
namespace {

using Technologies = std::vector<TechnologyTemplate>;

// By TechKind.
constexpr std::array<std::string_view, TechKindCount> KindNames{
    "EarlyIndustry",      "AdvancedIndustry", "Metal",     "Oil",      "Material",  "SupplySystem",
    "MilitaryEdTraining", "Offensive",        "Defensive", "DefPlane", "DefForest", "DefMountains",
    "DefDesert",          "Camouflage",       "Infantry",  "Vehicles", "ICBM"};
constexpr int MostTechLevels = 100;
// Refused as the name of a real technology, because loading a savegame matches technologies by
// name.
constexpr std::string_view PlaceholderName = "Placeholder";

bool UnlocksDivisions(TechKind kind) {
  return kind == TechKind::Infantry || kind == TechKind::Vehicles;
}

bool Holds(const Technologies& technologies, TechKind kind) {
  return std::ranges::count(technologies, kind, &TechnologyTemplate::Kind) > 0;
}

// The position in KindNames is the enum value: "Oil" stands at 3, as TechKind::Oil does.
// Placeholder has no entry, so it cannot be asked for as a kind.
TechKind ReadKind(const XmlElement& element, const char* attribute) {
  const auto name = std::ranges::find(KindNames, element.Text(attribute));
  if (name == KindNames.end()) element.Fail("unknown kind of technology");
  return static_cast<TechKind>(name - KindNames.begin());
}

// Asking only for earlier ones rules out circles, and keeps the grid reading in one direction.
void ReadPrerequisite(const XmlElement& element, const Technologies& earlier,
                      TechnologyTemplate& technology) {
  const bool fully = element.Has("fully");
  const char* attribute = fully ? "fully" : "oneLevel";
  // Only the attribute that was chosen is allowed, so a prerequisite asks either for all levels or
  // for one.
  element.AllowAttributes({attribute});
  const TechKind required = ReadKind(element, attribute);
  if (!Holds(earlier, required)) element.Fail("a prerequisite must come before what it opens");
  (fully ? technology.RequiresFully : technology.RequiresOneLevel).push_back(required);
}

// Divisions are worked out from level 1 to the highest infantry level, so there must be two to go between.
void ReadLevels(const XmlElement& element, TechnologyTemplate& technology) {
  const int startLevel = technology.Kind == TechKind::Infantry ? 1 : 0;
  // A missing startLevel counts as 0, so the infantry technology has to spell out its 1.
  technology.StartLevel = element.IntOr("startLevel", 0);
  if (technology.StartLevel != startLevel) {
    element.Fail("the infantry technology must start at level 1, and every other at 0");
  }
  // This allows 2 to 100 levels for infantry and 1 to 100 for the others.
  technology.MaxLevel = element.Int("maxLevel", startLevel + 1, MostTechLevels);
}

TechnologyTemplate ReadTechnology(const XmlElement& element, const Technologies& earlier) {
  element.AllowAttributes(
      {"kind", "name", "icon", "color", "startLevel", "maxLevel", "rounds", "money", "bonus"});
  element.AllowChildren({"description", "requires"});

  TechnologyTemplate technology;
  technology.Kind = ReadKind(element, "kind");
  if (Holds(earlier, technology.Kind)) element.Fail("a second technology of this kind");
  technology.TechName = element.SavedName("name");
  if (technology.TechName == PlaceholderName ||
      std::ranges::count(earlier, technology.TechName, &TechnologyTemplate::TechName) > 0) {
    element.Fail("this name is taken");
  }
  technology.Icon = element.Text("icon");
  technology.Color = element.HexColor("color");
  ReadLevels(element, technology);
  technology.NeededTime = element.Int("rounds", 1);
  technology.MoneyCostsPerRound = element.Float("money", 0);
  if (!UnlocksDivisions(technology.Kind)) {
    technology.Description = element.Child("description").Paragraph();
    // The missile technology has a description but no bonus, since it raises no factor; its Bonus
    // stays 0.
    if (technology.Kind != TechKind::ICBM) technology.Bonus = element.Positive("bonus");
  }
  // Has to follow the reading of both levels and bonus, which FullBonus multiplies. A bonus of
  // 0.25 with 3 levels gives 0.75 and passes; with 4 levels it gives 1 and is refused.
  if (technology.Kind == TechKind::Defensive && technology.FullBonus() >= 1) {
    element.Fail("a defensive factor of 2 would make divisions invulnerable");
  }
  for (const XmlElement& required : element.Children("requires")) {
    ReadPrerequisite(required, earlier, technology);
  }
  return technology;
}

// Kind keeps its default, which marks the cell as empty. MaxLevel stays 0, so a placeholder counts
// as finished from the start and cannot be researched.
TechnologyTemplate ReadPlaceholder(const XmlElement& element) {
  element.AllowAttributes({});
  TechnologyTemplate placeholder;
  placeholder.TechName = PlaceholderName;
  return placeholder;
}

}  // namespace

Technologies ReadTechnologies(const std::filesystem::path& file) {
  const XmlDocument document(file);
  const XmlElement root = document.Root("technologies");
  root.AllowAttributes({});
  root.AllowChildren({"technology", "placeholder"});

  Technologies technologies;
  for (const XmlElement& element : root.Children()) {
    // The list is passed along while it grows, so an element sees only those before it.
    technologies.push_back(element.Name() == "placeholder" ? ReadPlaceholder(element)
                                                           : ReadTechnology(element, technologies));
  }
  // Doubles were refused while reading, so finding each kind here means there is exactly one. The
  // loop ends before Placeholder, which may be absent.
  for (int kind = 0; kind < TechKindCount; ++kind) {
    if (!Holds(technologies, static_cast<TechKind>(kind))) {
      root.Fail("there is no technology of the kind " + std::string(KindNames[kind]));
    }
  }
  // Must come after the loop above, because FindTechnology dereferences its result unchecked.
  // Equal numbers of levels pass.
  if (FindTechnology(technologies, TechKind::Vehicles).MaxLevel >
      FindTechnology(technologies, TechKind::Infantry).MaxLevel) {
    root.Fail("the vehicle technology has more levels than the infantry technology");
  }
  return technologies;
}

// The reference points into the caller's list and holds only as long as that list is alive and its
// elements stay in place.
const TechnologyTemplate& FindTechnology(const Technologies& technologies, TechKind kind) {
  return *std::ranges::find(technologies, kind, &TechnologyTemplate::Kind);
}

}  // namespace hexfront
