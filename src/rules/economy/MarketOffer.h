#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/XmlReader.h"
#include "base/XmlWriter.h"
#include "world/Resource.h"

namespace hexfront {

class Nation;

// So many units of one of a nation's resources, to be paid for in another. Nothing is set aside for it: the
// goods stay in the seller's stocks until someone buys them.
class MarketOffer : public Referable {
public:
  explicit MarketOffer(Nation& seller) : Seller(seller) {}

  // The age stops growing here, so that a savegame can always hold it.
  static constexpr int OldestAge = XmlElement::LargestInt;
  int GetAgeInRounds() const { return ageInRounds; }

  void GetXMLElement(XmlBuilder parent) const;
  // Reads all but the seller.
  void ParseFromXML(const XmlElement& element);

  Nation& Seller;
  ResourceKind Offering{};
  ResourceKind WannaHave{};
  float MaxUnits = 0;
  float CostsPerUnit = 1;

private:
  friend class MarketController;

  int ageInRounds = 0;
  // Its place among the market's offers: each new one has a higher number.
  std::uint64_t number = 0;
};

}  // namespace hexfront
