#pragma once

#include <memory>

#include "base/Ref.h"
#include "base/XmlReader.h"
#include "base/XmlWriter.h"
#include "rules/economy/BuildableTemplate.h"

namespace hexfront {

class Division;
class ProvinceEnhancement;

// Something that a nation can build, or an item of its build queue: a division, a missile or the next level
// of a province's enhancement.
class Buildable : public Referable {
public:
  explicit Buildable(const BuildableTemplate& definition);
  explicit Buildable(ProvinceEnhancement& enhancement);
  explicit Buildable(std::unique_ptr<Division> division);
  ~Buildable();

  const BuildableTemplate& Template() const { return definition; }
  // None for a missile or an enhancement.
  Division* GetDivision() const { return division.get(); }

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  // Research has not made it available yet.
  bool Locked = false;
  // The rounds that a queued item must still be funded.
  int RoundsLeft = 0;
  ProvinceEnhancement* LinkedEnhancement = nullptr;

private:
  friend class Production;  // It takes the division out when the item is finished.

  const BuildableTemplate& definition;
  std::unique_ptr<Division> division;
};

}  // namespace hexfront
