#pragma once

#include "rules/diplomacy/ContractGeneral.h"

namespace hexfront {

// Hides the market offers of its two members from each other.
class ContractTradeEmbargo : public ContractGeneral {
public:
  static constexpr ContractKind Tag = ContractKind::TradeEmbargo;

  explicit ContractTradeEmbargo(WorldController& world) : ContractGeneral(world, Tag) {}

  // The member that did not impose it, if there is one.
  Nation* GetVictim() const;
};

}  // namespace hexfront
