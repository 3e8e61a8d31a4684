/*
 * Sets up the three kinds of item around a template that is held by reference, and saves their
 * progress. The savegame also gets the name and the linked province, but reading restores the
 * rounds alone, so the loader must construct the item from the right template first.
 */
#include "rules/economy/Buildable.h"

#include "base/Text.h"
#include "rules/military/Division.h"
#include "world/Province.h"

namespace hexfront {

Buildable::Buildable(const BuildableTemplate& definition) : definition(definition) {}

Buildable::Buildable(ProvinceEnhancement& enhancement)
    : LinkedEnhancement(&enhancement), definition(enhancement.Template().Buildable) {}

// Members are initialised in the order of their declaration, so the template is fetched through
// the parameter before the pointer is moved out of it.
Buildable::Buildable(std::unique_ptr<Division> division)
    : definition(division->Template().Buildable), division(std::move(division)) {}

Buildable::~Buildable() = default;

void Buildable::GetXMLElement(XmlBuilder parent) const {
  XmlBuilder element = parent.AddChild("buildable");
  element.Text("name", ToElementName(definition.BuildName)).Int("roundsLeft", RoundsLeft);
  if (LinkedEnhancement) element.Text("linkedProvince", LinkedEnhancement->GetProvince().UID());
}

void Buildable::ParseFromXML(const XmlElement& element) {
  RoundsLeft = element.Int("roundsLeft", 0);
}

}  // namespace hexfront
