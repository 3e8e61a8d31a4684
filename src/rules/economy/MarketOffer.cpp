/*
 * Writes an offer to the savegame and reads it back. The seller is written along with the rest but
 * not read here, since the offer is already bound to one by then. Goods are stored by name and
 * turned back into kinds through the seller's own resources.
 */
#include "rules/economy/MarketOffer.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "world/Nation.h"

namespace hexfront {
namespace {

// A resource that the seller has but that is not tradable is refused just like an unknown name.
ResourceKind ReadTradable(const XmlElement& element, const char* attribute, Nation& seller) {
  const Resource* resource = seller.GetResourceByName(FromElementName(element.Text(attribute)));
  if (!resource || !Contains(TradableResources, resource->Kind())) {
    element.Fail("an offer names something that cannot be traded");
  }
  return resource->Kind();
}

}  // namespace

void MarketOffer::GetXMLElement(XmlBuilder parent) const {
  parent.AddChild("offer")
      .Text("seller", Seller.UID())
      .Float("maxUnits", MaxUnits)
      .Float("costsPerUnit", CostsPerUnit)
      .Int("ageInRounds", ageInRounds)
      .Text("offering", ToElementName(Seller.GetResource(Offering).ResourceName()))
      .Text("wannaHave", ToElementName(Seller.GetResource(WannaHave).ResourceName()));
}

void MarketOffer::ParseFromXML(const XmlElement& element) {
  MaxUnits = element.Float("maxUnits", 0);
  CostsPerUnit = element.Float("costsPerUnit", 0);
  ageInRounds = element.Int("ageInRounds", 0, OldestAge);
  Offering = ReadTradable(element, "offering", Seller);
  WannaHave = ReadTradable(element, "wannaHave", Seller);
}

}  // namespace hexfront
