#pragma once

#include "base/XmlReader.h"
#include "base/XmlWriter.h"

namespace hexfront {

class Division;
class Nation;
struct DivisionValues;

// Keeps a division's values in step with its nation's research, by interpolating between the start and end
// values of its template.
class DivisionModernizer {
public:
  DivisionModernizer(Division& division, Nation& linkedNation);

  Nation& LinkedNation() const { return linkedNation; }

  // Always gives land values, wherever the division stands.
  void CalculateFinalValues(bool dontChangeOrg);
  // The maximum organisation on land.
  float GetPossibleMaxOrg() const;

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  int CurrentLevel = 1;

private:
  float Interpolate(float DivisionValues::*value) const;

  Division& division;
  Nation& linkedNation;
  // That of the infantry technology, for vehicles too.
  int maxLevel;
};

}  // namespace hexfront
