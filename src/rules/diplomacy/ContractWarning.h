#pragma once

#include "rules/diplomacy/ContractGeneral.h"

namespace hexfront {

// A threat that costs its receiver dearly if it declares any war. ContractWar exacts the price.
class ContractWarning : public ContractGeneral {
public:
  static constexpr ContractKind Tag = ContractKind::Warning;

  explicit ContractWarning(WorldController& world) : ContractGeneral(world, Tag) {}
};

}  // namespace hexfront
