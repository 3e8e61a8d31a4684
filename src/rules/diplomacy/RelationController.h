#pragma once

#include <optional>
#include <vector>

#include "base/XmlReader.h"
#include "base/XmlWriter.h"

namespace hexfront {

class Nation;
class WorldController;

// How well each pair of nations gets on, from -100 (hostile) to 100 (friendly). A relation is the same in
// both directions, and only diplomatic events change it.
class RelationController {
public:
  static constexpr float BestRelation = 100;

  explicit RelationController(WorldController& world) : world(world) {}

  // Gives every pair of living nations an entry of 0.
  void ResetAllRelations();
  // 0 for a pair without an entry, and between a nation and itself.
  float GetRelation(const Nation& nation1, const Nation& nation2) const;
  void SetRelation(const Nation& nation1, const Nation& nation2, float rel);
  // Does nothing for a pair without an entry.
  void AddRelation(const Nation& nation1, const Nation& nation2, float rel);

  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

private:
  std::optional<float> Find(const Nation& nation1, const Nation& nation2) const;

  WorldController& world;
  // The lower triangle of the table, row by row.
  std::vector<std::optional<float>> relations;
};

}  // namespace hexfront
