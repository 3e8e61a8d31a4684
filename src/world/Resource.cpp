/*
 * Saves and loads the amount and production of a resource; the name serves as the element's name,
 * so the caller must match element and resource before reading.
 */
#include "world/Resource.h"

#include "base/Text.h"

namespace hexfront {

void Resource::GetXMLElement(XmlBuilder parent) const {
  parent.AddChild(ToElementName(ResourceName()))
      .Float("amount", Amount)
      .Float("productionPerRound", ProductionPerRound);
}

void Resource::ParseFromXML(const XmlElement& element) {
  constexpr float HighestProduction = 1e6f;
  // The same limit at which Add stops.
  Amount = element.Float("amount", 0, LargestAmount);
  ProductionPerRound = element.Float("productionPerRound", 0, HighestProduction);
}

}  // namespace hexfront
