/*
 * Stores one optional value per unordered pair of nations in a flat table, with PlaceOf turning
 * their indices into a position. Find tells a missing entry from a stored 0, and all writes of
 * values go through SetRelation, which grows the table and clamps. Saved relations name nations by
 * UID, so loading does not rely on the saved indices.
 */
#include "rules/diplomacy/RelationController.h"

#include <algorithm>

#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

std::size_t PlaceOf(const Nation& nation1, const Nation& nation2) {
  const std::size_t row = std::max(nation1.Index(), nation2.Index());
  // Indices 2 and 4 give 4 * 5 / 2 + 2 = 12 in either order.
  return row * (row + 1) / 2 + std::min(nation1.Index(), nation2.Index());
}

template <typename Visit>
void ForEachPair(const std::vector<Nation*>& nations, Visit visit) {
  for (auto first = nations.begin(); first != nations.end(); ++first) {
    for (auto second = first + 1; second != nations.end(); ++second) visit(**first, **second);
  }
}

}  // namespace

void RelationController::ResetAllRelations() {
  ForEachPair(world.Nations(), [&](const Nation& a, const Nation& b) { SetRelation(a, b, 0); });
}

std::optional<float> RelationController::Find(const Nation& nation1, const Nation& nation2) const {
  const std::size_t place = PlaceOf(nation1, nation2);
  return place < relations.size() ? relations[place] : std::nullopt;
}

float RelationController::GetRelation(const Nation& nation1, const Nation& nation2) const {
  return Find(nation1, nation2).value_or(0);
}

void RelationController::SetRelation(const Nation& nation1, const Nation& nation2, float rel) {
  if (&nation1 == &nation2) return;
  const std::size_t place = PlaceOf(nation1, nation2);
  // Slots added on the way stay empty, so those pairs still count as having no entry.
  if (place >= relations.size()) relations.resize(place + 1);
  relations[place] = std::clamp(rel, -BestRelation, BestRelation);
}

void RelationController::AddRelation(const Nation& nation1, const Nation& nation2, float rel) {
  // The sum is clamped by SetRelation: 95 plus 10 ends at 100.
  if (const auto current = Find(nation1, nation2)) SetRelation(nation1, nation2, *current + rel);
}

void RelationController::GetXMLElement(XmlBuilder parent) const {
  XmlBuilder element = parent.AddChild("relations");
  ForEachPair(world.Nations(), [&](const Nation& a, const Nation& b) {
    element.AddChild("relation")
        .Text("nation1_uid", a.UID())
        .Text("nation2_uid", b.UID())
        .Float("value", GetRelation(a, b));
  });
}

void RelationController::ParseFromXML(const XmlElement& element) {
  // Old entries go first, so a pair that the element does not mention ends up without one.
  // Relations with an unknown UID are skipped.
  relations.clear();
  for (const XmlElement& relation : element.Children()) {
    const Nation* nation1 = world.GetNationByUID(relation.Text("nation1_uid"));
    const Nation* nation2 = world.GetNationByUID(relation.Text("nation2_uid"));
    if (nation1 && nation2) SetRelation(*nation1, *nation2, relation.Float("value"));
  }
}

}  // namespace hexfront
