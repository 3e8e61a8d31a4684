/*
 * Decides when an aim has lost its point, and writes aims as XML. The overrides test their own
 * reasons first and then fall back on LocalAim::IsObsolete, so a spent duration or an alliance
 * with the target ends those aims too.
 */
#include "ai/aims/LocalAim.h"

#include "rules/diplomacy/ContractNonAggression.h"
#include "rules/diplomacy/RelationController.h"
#include "rules/diplomacy/Sides.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {

bool LocalAim::IsObsolete() const {
  // A duration of 0 already counts as spent.
  return Duration <= 0 || Allied(holder, TargetNation);
}

void LocalAim::GetXMLElement(XmlBuilder parent) const {
  parent.AddChild(KindName()).Text("target", TargetNation.UID()).Int("duration", Duration);
}

bool LocalAimDefendAgainst::IsObsolete() const {
  return GetNation().Diplomacy.HasActive<ContractNonAggression>(GetNation(), TargetNation) ||
         TargetNation.Diplomacy.Aggressiveness == 0 || LocalAim::IsObsolete();
}

bool LocalAimImproveRelation::IsObsolete() const {
  const float relation = GetNation().World().Relations().GetRelation(GetNation(), TargetNation);
  return relation >= RelationController::BestRelation || LocalAim::IsObsolete();
}

}  // namespace hexfront
