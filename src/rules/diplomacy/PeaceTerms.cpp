/*
 * Turns peace terms into a war score and into text; both public descriptions share Describe and
 * differ only in the possessive.
 */
#include "rules/diplomacy/PeaceTerms.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {

int PeaceTerms::GetWarpointsValue(const Nation& receiver) const {
  const int owned = receiver.World().CountOwnedProvinces(receiver);
  // Claiming 3 of 12 provinces gives 0.25; with half the resources the share is 0.75, worth 75. A
  // receiver without land adds 0 instead of dividing by zero.
  const float landShare = owned > 0 ? static_cast<float>(ClaimedProvinces) / static_cast<float>(owned) : 0;
  const float share = TakeResourcesPercent + landShare + (Annexation ? 1.0f : 0.0f);
  return TruncateToInt(100 * std::clamp(share, 0.0f, 1.0f));
}

std::string PeaceTerms::GetConditions() const {
  return Describe("our");
}

std::string PeaceTerms::GetConditionsForBystander() const {
  return Describe("its");
}

std::string PeaceTerms::Describe(const char* possessive) const {
  // Annexation hides any other terms. Otherwise they are joined by commas, and no terms give an
  // empty text.
  if (Annexation) return "Annexation";
  std::vector<std::string> conditions;
  if (WhitePeace) conditions.emplace_back("No conditions");
  if (ClaimedProvinces > 0)
    conditions.push_back(fmt::format("{} of {} provinces", ClaimedProvinces, possessive));
  if (TakeResourcesPercent > 0) {
    conditions.push_back(
        fmt::format("{}% of {} resources", FixedText(100 * TakeResourcesPercent, 0), possessive));
  }
  return fmt::format("{}", fmt::join(conditions, ", "));
}

}  // namespace hexfront
