#include "world/generation/ScenarioEntry.h"

namespace hexfront {

void ScenarioEntry::ParseFromXML(const XmlElement& element) {
  element.AllowAttributes({"name", "nationsMap", "terrainMap", "compressMap", "worldEffect", "txt"});
  element.AllowChildren({"nations"});
  Caption = element.TextOr("name", "");
  NationsMapFile = element.Text("nationsMap");
  TerrainMapFile = element.TextOr("terrainMap", "");
  CompressMapFile = element.TextOr("compressMap", "");
  WorldEffect = element.BoolOr("worldEffect", false);
  Description = element.TextOr("txt", "");

  NationsXML = element.FindChild("nations");
  if (NationsXML) NationsXML->AllowChildren({"nation"});
  for (const XmlElement& nation : GetNationsXMLElements()) {
    nation.AllowAttributes({"color", "flag"});
    nation.AllowChildren({"globalAims", "localAims"});
  }
}

std::vector<XmlElement> ScenarioEntry::GetNationsXMLElements() const {
  return NationsXML ? NationsXML->Children("nation") : std::vector<XmlElement>();
}

std::vector<ScenarioEntry> ReadScenarios(const std::filesystem::path& folder) {
  const auto document = std::make_shared<const XmlDocument>(folder / "scenarios.xml");
  std::vector<ScenarioEntry> scenarios;
  for (const XmlElement& element : document->Root("scenarios").Children()) {
    ScenarioEntry& scenario = scenarios.emplace_back();
    scenario.Document = document;
    scenario.ParseFromXML(element);
  }
  return scenarios;
}

}  // namespace hexfront
