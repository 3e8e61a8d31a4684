#pragma once

#include "rules/diplomacy/ContractGeneral.h"

namespace hexfront {

// A pact that acts only by being there: while it lasts, the send rule forbids a war between its members.
class ContractNonAggression : public ContractGeneral {
public:
  static constexpr ContractKind Tag = ContractKind::NonAggression;

  explicit ContractNonAggression(WorldController& world) : ContractGeneral(world, Tag) {}
};

}  // namespace hexfront
