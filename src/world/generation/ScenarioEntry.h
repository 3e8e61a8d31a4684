#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/XmlReader.h"

namespace hexfront {

// One scenario of the list: its texts, the names of its pictures and the details of its nations. It keeps its
// document alive, so it can be copied and kept freely.
struct ScenarioEntry {
  void ParseFromXML(const XmlElement& element);
  std::vector<XmlElement> GetNationsXMLElements() const;

  std::string Caption;
  std::string Description;
  // Pictures below the data folder, without the extension. The last two may be empty.
  std::string NationsMapFile;
  std::string TerrainMapFile;
  std::string CompressMapFile;
  bool WorldEffect = false;
  std::optional<XmlElement> NationsXML;
  // Keeps the file that NationsXML points into.
  std::shared_ptr<const XmlDocument> Document;
};

// Reads scenarios.xml in the data folder. Throws Error.
std::vector<ScenarioEntry> ReadScenarios(const std::filesystem::path& folder);

}  // namespace hexfront
