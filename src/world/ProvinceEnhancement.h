#pragma once

#include <string>

#include "base/XmlReader.h"
#include "base/XmlWriter.h"
#include "rules/economy/BuildableTemplate.h"

namespace hexfront {

class Province;

// In the order in which a province lists them.
enum class EnhancementKind { CS, Industry, Material, Fortress };
inline constexpr int EnhancementKindCount = 4;

struct EnhancementTemplate {
  EnhancementKind Kind{};
  std::string Title;
  std::string Icon;
  int MaxLevel = 0;
  BuildableTemplate Buildable;
};

// One improvement of a province, built level by level. Except for the fortress, the level drives one of the
// province's resources.
class ProvinceEnhancement {
public:
  ProvinceEnhancement(const EnhancementTemplate& definition, Province& province)
      : definition(&definition), province(&province) {}

  const EnhancementTemplate& Template() const { return *definition; }
  Province& GetProvince() const { return *province; }

  // Applies the level to the province's resources.
  void Calculate();

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  // Merging provinces adds their levels, so a level may lie above the highest that can be built. It never
  // grows beyond this, so that a savegame can always hold it.
  static constexpr int HighestSavedLevel = 255;
  int Level = 0;

private:
  const EnhancementTemplate* definition;
  Province* province;
};

}  // namespace hexfront
