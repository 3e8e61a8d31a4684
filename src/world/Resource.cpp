#include "world/Resource.h"

#include "base/Text.h"

namespace hexfront {

void Resource::GetXMLElement(XmlBuilder parent) const {
  parent.AddChild(ToElementName(ResourceName()))
      .Float("amount", Amount)
      .Float("productionPerRound", ProductionPerRound);
}

void Resource::ParseFromXML(const XmlElement& element) {
  Amount = element.Float("amount");
  ProductionPerRound = element.Float("productionPerRound");
}

}  // namespace hexfront
