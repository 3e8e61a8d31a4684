/*
 * Applies a researched level to a nation's divisions and composes the text that announces the next
 * one. The shared routine goes through three places in turn: the patterns that can be built, the
 * divisions waiting to be placed and the corps on the map. The infantry and vehicle technologies
 * supply the test for their arm, split by HardTarget, and the level that a kind requires.
 */
#include "rules/economy/UnlockingTechnologies.h"

#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "rules/military/Corps.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {

// Divisions still in the build queue are left as they were ordered.
void DivisionTechnology::ActivateEffects() {
  const Nation& nation = GetOwner();
  for (const auto& buildable : nation.Production.BuildableDivisions) {
    Division& pattern = *buildable->GetDivision();
    if (!Covers(pattern)) continue;
    // At level 2 this opens the kinds that require 1 or 2. Nothing here locks a kind again.
    if (GetRequiredLevel(pattern) <= Level) buildable->Locked = false;
    Modernize(pattern, /*keepOrganisation=*/false);
  }
  for (const auto& division : nation.Production.PlacableDivisions) {
    if (Covers(*division)) Modernize(*division, /*keepOrganisation=*/true);
  }
  for (Corps* corps : nation.World().GetCorpsOf_Internal(nation)) {
    for (const auto& division : corps->Divisions) {
      if (!Covers(*division)) continue;
      // This writes land values even to a division at sea, so the sea values have to be put back
      // below.
      Modernize(*division, /*keepOrganisation=*/true);
      // The organisation it kept is that of a ship, so its share is one of the sea's maximum.
      if (corps->GetPlace().IsWater()) corps->OnEnteringWater(Corps::SeaMaxOrganisation);
    }
  }
}

void DivisionTechnology::Modernize(Division& division, bool keepOrganisation) const {
  // The level goes first, since the values are interpolated from it.
  division.Modernizer.CurrentLevel = Level;
  division.Modernizer.CalculateFinalValues(keepOrganisation);
}

std::string DivisionTechnology::GetDescription() const {
  std::vector<std::string_view> names;
  for (const auto& buildable : GetOwner().Production.BuildableDivisions) {
    const Division& pattern = *buildable->GetDivision();
    // Kinds of earlier levels are left out: at level 1 this names those that require 2.
    if (Covers(pattern) && GetRequiredLevel(pattern) == Level + 1) names.push_back(pattern.DivisionName());
  }
  return fmt::format("New division(s) available:\n{}", fmt::join(names, ", "));
}

bool TechInfantry::Covers(const Division& division) const {
  return !division.HardTarget();
}

int TechInfantry::GetRequiredLevel(const Division& division) const {
  return division.Template().RequiredInfTechLvl;
}

bool TechVehicles::Covers(const Division& division) const {
  return division.HardTarget();
}

int TechVehicles::GetRequiredLevel(const Division& division) const {
  return division.Template().RequiredVehTechLvl;
}

void TechICBM::ActivateEffects() {
  if (IsAtMaxLevel()) GetOwner().Production.TemplateICBM.Locked = false;
}

}  // namespace hexfront
