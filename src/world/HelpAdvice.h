#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/XmlReader.h"
#include "base/XmlWriter.h"

namespace hexfront {

// A tip, or a tutorial that belongs to one situation of the player's nation. A savegame keeps only whether
// the player has hidden it.
struct HelpAdvice {
  const char* Title() const { return Tutorial ? "Tutorial" : "Did you know..."; }

  void GetXMLElement(XmlBuilder parent) const;
  // An attribute that is left out leaves its field as it is.
  void ParseFromXML(const XmlElement& element);

  std::string Text;
  // Empty for a tip.
  std::string ID;
  bool Hide = false;
  bool Tutorial = false;
  int RoundLastShown = 0;
};

std::vector<HelpAdvice> ReadAdvices(const std::filesystem::path& path);

}  // namespace hexfront
