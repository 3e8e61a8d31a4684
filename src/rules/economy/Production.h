#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "rules/economy/Buildable.h"

namespace hexfront {

class Nation;

// A nation's build queue. Goods and money are paid when an item is queued. After that the items are funded
// from the production points in strict order, so one that does not fit holds up all behind it.
class Production {
public:
  explicit Production(Nation& nation);
  ~Production();

  // Recomputes the national figures first. The build operations do not ask again.
  bool CanAfford(const BuildableTemplate& buildable);
  // Takes the division of one of BuildableDivisions.
  void BuildDivision(const Division& division);
  void BuildElse(const Buildable& buildable);
  void BuildEnhancement(ProvinceEnhancement& enhancement);
  // Refunds goods and money, but not the industry points already spent.
  void AbortBuilding(const Buildable& buildable);
  int CountQueuedLevels(const ProvinceEnhancement& enhancement) const;

  // Hands over one of PlacableDivisions; none if it is not among them.
  std::unique_ptr<Division> TakePlacableDivision(const Division& division);
  // The entry of BuildableDivisions with that name.
  Buildable* FindBuildableDivision(std::string_view name) const;

  void DoNextRound();

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  // One for each kind of division, kept at the nation's level of research.
  std::vector<std::unique_ptr<Buildable>> BuildableDivisions;
  Buildable TemplateICBM;
  std::vector<std::unique_ptr<Buildable>> CurrentlyBuilding;
  // Finished, and waiting to be placed on the map.
  std::vector<std::unique_ptr<Division>> PlacableDivisions;

private:
  void Build(std::unique_ptr<Buildable> buildable);
  void Finish(Buildable& buildable);
  void FinishEnhancement(ProvinceEnhancement& enhancement);
  std::unique_ptr<Buildable> RestoreQueuedItem(const XmlElement& element) const;

  Nation& nation;
};

}  // namespace hexfront
