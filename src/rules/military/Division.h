#pragma once

#include <memory>
#include <string>

#include "base/Ref.h"
#include "base/XmlReader.h"
#include "base/XmlWriter.h"
#include "rules/military/DivisionModernizer.h"
#include "rules/military/DivisionTemplate.h"
#include "world/TerrainType.h"

namespace hexfront {

class Corps;
class Nation;

// One unit of troops. The same class serves as a nation's pattern of a kind, as the copy that is being built
// or waits to be placed, and as a member of a corps. Its modernizer computes its values.
class Division : public Referable, public DivisionValues {
public:
  // A nation's pattern. It reads no research yet, so it can be made while its nation is.
  Division(const DivisionTemplate& definition, Nation& owner);
  // A copy with the same level and values, in no corps.
  std::unique_ptr<Division> Clone() const;

  const DivisionTemplate& Template() const { return definition; }
  const std::string& DivisionName() const { return definition.DivisionName(); }
  bool UsesOil() const { return definition.UsesOil; }
  bool HardTarget() const { return definition.HardTarget; }
  Nation& OwnedBy() const { return Modernizer.LinkedNation(); }
  // None until the division is placed.
  Corps* GetCorps() const { return corps; }
  // Water gives the neutral bonus.
  float GetBonusDef(TerrainKind terrain) const;

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  DivisionModernizer Modernizer;

private:
  friend class Corps;

  const DivisionTemplate& definition;
  Corps* corps = nullptr;
};

}  // namespace hexfront
