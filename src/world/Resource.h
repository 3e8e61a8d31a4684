#pragma once

#include <algorithm>
#include <string>

#include "base/XmlReader.h"
#include "base/XmlWriter.h"

namespace hexfront {

// The first six are what a province holds, in the order in which it lists them.
enum class ResourceKind { Metal, Oil, Material, Manpower, CS, Industry, Money };
inline constexpr int ResourceKindCount = 7;
inline constexpr int ProvinceResourceCount = 6;

struct ResourceTemplate {
  ResourceKind Kind{};
  std::string ResourceName;
  std::string Icon;
};

// A named quantity with its growth per round: a province's stock, or one of a nation's totals. For a
// province's industry and civil structures the amount is the level of that enhancement.
class Resource {
public:
  explicit Resource(const ResourceTemplate& definition) : definition(&definition) {}

  ResourceKind Kind() const { return definition->Kind; }
  const std::string& ResourceName() const { return definition->ResourceName; }
  const std::string& Icon() const { return definition->Icon; }

  // A stock stops growing at the largest amount that a savegame holds.
  static constexpr float LargestAmount = XmlElement::LargestFloat;
  void Add(float more) { Amount = std::min(Amount + more, LargestAmount); }
  void IncreaseAmount(float factor) { Add(ProductionPerRound * factor); }

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  float Amount = 0;
  float ProductionPerRound = 0;

private:
  const ResourceTemplate* definition;
};

}  // namespace hexfront
