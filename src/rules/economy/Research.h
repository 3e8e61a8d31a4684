#pragma once

#include <array>
#include <memory>
#include <vector>

#include "rules/economy/Technology.h"

namespace hexfront {

class Nation;

// A nation's technologies: it pays for those being researched, round by round, and keeps the factors that
// their levels give. It must be made after the nation's Production, whose first divisions it unlocks.
class Research : public ResearchFactors {
public:
  explicit Research(Nation& nation);

  Technology& GetTech(TechKind kind) const { return *byKind[static_cast<int>(kind)]; }
  // The money that all active technologies ask for in a round, whether or not it is there.
  float GetFinalCosts() const;

  void DoNextRound();
  void UpdateBuildableDivisions();

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  // In the order of the menu's grid, placeholders included. Money that runs short goes to the first ones.
  std::vector<std::unique_ptr<Technology>> Technologies;

private:
  void PayAndAdvance(Technology& technology);
  void UpdateEffects();
  void UpdateInfOrgFactor();
  float GetBonus(TechKind kind) const;

  Nation& nation;
  std::array<Technology*, TechKindCount> byKind{};
};

}  // namespace hexfront
