#pragma once

#include "base/XmlReader.h"
#include "base/XmlWriter.h"

namespace hexfront {

class Nation;

// A nation's ratings, each with the highest value that it has reached.
class Statistics {
public:
  struct Ratings {
    float Military = 0;
    float Eco = 0;
    float Tech = 0;
    float Territory = 0;
    // The sum of the four.
    float Rating = 0;
  };

  explicit Statistics(Nation& nation) : nation(nation) {}

  void UpdateRating();

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  Ratings Current;
  Ratings Highest;

private:
  void UpdateRatingMilitary();
  void UpdateRatingEco();
  void UpdateRatingTech();
  void UpdateRatingTerritory();

  Nation& nation;
};

}  // namespace hexfront
