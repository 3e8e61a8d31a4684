/*
 * Turns the level of an enhancement into figures of its province's resources, and saves and loads
 * that level. Calculate assigns and does not add, so it can be repeated without harm. Loading sets
 * the level alone; the resources follow when Calculate is next called.
 */
#include "world/ProvinceEnhancement.h"

#include "base/Text.h"
#include "world/Province.h"
#include "world/WorldController.h"
#include "world/WorldSettings.h"

namespace hexfront {

void ProvinceEnhancement::Calculate() {
  const auto level = static_cast<float>(Level);
  const WorldSettings& settings = province->World().Settings();
  switch (definition->Kind) {
    case EnhancementKind::CS:
      province->GetResource(ResourceKind::CS).Amount = level;
      // The base rate holds even at level 0. With a base of 1 and 0.5 per CS, level 3 gives 2.5.
      province->GetResource(ResourceKind::Manpower).ProductionPerRound =
          settings.ManpowerRatePerProvince + level * settings.ManpowerRatePerCS;
      break;
    case EnhancementKind::Industry: province->GetResource(ResourceKind::Industry).Amount = level; break;
    case EnhancementKind::Material:
      province->GetResource(ResourceKind::Material).ProductionPerRound = level;
      break;
    case EnhancementKind::Fortress: break;
  }
}

void ProvinceEnhancement::GetXMLElement(XmlBuilder parent) const {
  parent.AddChild(ToElementName(definition->Title)).Int("level", Level);
}

void ProvinceEnhancement::ParseFromXML(const XmlElement& element) {
  Level = element.Int("level", 0, HighestSavedLevel);
}

}  // namespace hexfront
