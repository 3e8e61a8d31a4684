/*
 * Turns the scenario list into entries that share one parsed document, which stays loaded for as
 * long as any entry holds it.
 */
#include "world/generation/ScenarioEntry.h"

namespace hexfront {

// Elements and attributes that it does not name are passed over.
void ScenarioEntry::ParseFromXML(const XmlElement& element) {
  Caption = element.TextOr("name", "");
  // The only value read without a fallback, since a scenario gets its cells and nations from this
  // picture.
  NationsMapFile = element.Text("nationsMap");
  TerrainMapFile = element.TextOr("terrainMap", "");
  CompressMapFile = element.TextOr("compressMap", "");
  WorldEffect = element.BoolOr("worldEffect", false);
  Description = element.TextOr("txt", "");
  NationsXML = element.FindDescendant("nations");
}

std::vector<XmlElement> ScenarioEntry::GetNationsXMLElements() const {
  return NationsXML ? NationsXML->Descendants("nation") : std::vector<XmlElement>();
}

std::vector<ScenarioEntry> ReadScenarios(const std::filesystem::path& folder) {
  const auto document = std::make_shared<const XmlDocument>(folder / "scenarios.xml");
  std::vector<ScenarioEntry> scenarios;
  const XmlElement root = document->Root();
  // The list may be the root element itself or lie anywhere below it. Each child of the list
  // becomes a scenario, whatever its tag is called.
  const auto list = root.Name() == "scenarios" ? std::optional(root) : root.FindDescendant("scenarios");
  if (!list) root.Fail("<scenarios> is missing");
  for (const XmlElement& element : list->Children()) {
    ScenarioEntry& scenario = scenarios.emplace_back();
    scenario.Document = document;
    scenario.ParseFromXML(element);
  }
  return scenarios;
}

}  // namespace hexfront
