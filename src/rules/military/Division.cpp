/*
 * Holds the state of a single division: values copied from its template, a modernizer that
 * recomputes them and the corps it belongs to. A savegame keeps just the name, organisation and
 * level, so after loading the caller must have the modernizer compute the rest.
 */
#include "rules/military/Division.h"

#include "base/Text.h"

namespace hexfront {
namespace {

// Far above what any division can have, and low enough for armies to be summed as integers.
constexpr float LargestSavedOrganisation = 100'000;

}  // namespace

Division::Division(const DivisionTemplate& definition, Nation& owner)
    : DivisionValues(definition.Start), Modernizer(*this, owner), definition(definition) {}

std::unique_ptr<Division> Division::Clone() const {
  auto copy = std::make_unique<Division>(definition, OwnedBy());
  // Assigning the values alone leaves the copy's modernizer bound to the copy and its corps empty.
  static_cast<DivisionValues&>(*copy) = *this;
  copy->Modernizer.CurrentLevel = Modernizer.CurrentLevel;
  return copy;
}

float Division::GetBonusDef(TerrainKind terrain) const {
  switch (terrain) {
    case TerrainKind::Forest: return BonusDefForest;
    case TerrainKind::Mountains: return BonusDefMountains;
    case TerrainKind::Desert: return BonusDefDesert;
    case TerrainKind::Plane: return BonusDefPlane;
    case TerrainKind::Water: break;
  }
  // In battle a bonus of 1 lets all damage through.
  return 1;
}

void Division::GetXMLElement(XmlBuilder parent) const {
  Modernizer.GetXMLElement(
      parent.AddChild("division").Text("name", ToElementName(DivisionName())).Float("org", Organisation));
}

void Division::ParseFromXML(const XmlElement& element) {
  Modernizer.ParseFromXML(element.Child("divModernizer"));
  Organisation = element.Float("org", 0, LargestSavedOrganisation);
}

}  // namespace hexfront
