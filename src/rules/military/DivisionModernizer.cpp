/*
 * Computes a division's values from its template, its level and its nation's research, and writes
 * them straight into the division. It must run again whenever the level or the research changes,
 * as nothing here notices such a change.
 */
#include "rules/military/DivisionModernizer.h"

#include <cmath>

#include "rules/military/Division.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {

DivisionModernizer::DivisionModernizer(Division& division, Nation& linkedNation)
    : division(division),
      linkedNation(linkedNation),
      maxLevel(FindTechnology(linkedNation.World().Data().Technologies, TechKind::Infantry).MaxLevel) {}

void DivisionModernizer::CalculateFinalValues(bool dontChangeOrg) {
  division.SoftAttack = std::trunc(Interpolate(&DivisionValues::SoftAttack));
  // Attack, defence and organisation lose their fraction, so 12.5 becomes 12.
  division.HardAttack = std::trunc(Interpolate(&DivisionValues::HardAttack));
  if (!dontChangeOrg) division.Organisation = std::trunc(Interpolate(&DivisionValues::Organisation));
  division.MaxOrganisation = GetPossibleMaxOrg();
  division.Defense = std::trunc(Interpolate(&DivisionValues::Defense));
  division.StaticDefense = std::trunc(Interpolate(&DivisionValues::StaticDefense));
  // Supply use and the terrain bonuses keep their fraction, since a bonus of 1.5 cut to 1 would
  // have no effect.
  division.SupplyUsage = Interpolate(&DivisionValues::SupplyUsage);

  const ResearchFactors& research = linkedNation.Research;
  division.BonusDefForest = Interpolate(&DivisionValues::BonusDefForest) + research.BonusDefForest;
  division.BonusDefPlane = Interpolate(&DivisionValues::BonusDefPlane) + research.BonusDefPlane;
  division.BonusDefMountains = Interpolate(&DivisionValues::BonusDefMountains) + research.BonusDefMountains;
  division.BonusDefDesert = Interpolate(&DivisionValues::BonusDefDesert) + research.BonusDefDesert;
}

float DivisionModernizer::GetPossibleMaxOrg() const {
  // The factor comes after the cut, so the result need not be whole: 62.5 with a factor of 1.1
  // gives 68.2.
  return linkedNation.Research.InfOrgFactor * std::trunc(Interpolate(&DivisionValues::MaxOrganisation));
}

void DivisionModernizer::GetXMLElement(XmlBuilder parent) const {
  parent.AddChild("divModernizer").Int("level", CurrentLevel);
}

void DivisionModernizer::ParseFromXML(const XmlElement& element) {
  // Level 0 is allowed because vehicles stand there until their technology is researched.
  CurrentLevel = element.Int("level", 0, maxLevel);
}

float DivisionModernizer::Interpolate(float DivisionValues::*value) const {
  return division.Template().ValueAt(value, CurrentLevel, maxLevel);
}

}  // namespace hexfront
