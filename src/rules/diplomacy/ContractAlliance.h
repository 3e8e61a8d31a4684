#pragma once

#include "rules/diplomacy/ContractGeneral.h"

namespace hexfront {

// An alliance of any number of nations, who share their land and their wars. It grows by invitation, and
// whoever leaves it takes their troops home.
class ContractAlliance : public ContractGeneral {
public:
  static constexpr ContractKind Tag = ContractKind::Alliance;

  explicit ContractAlliance(WorldController& world) : ContractGeneral(world, Tag) {}

  // Whether the sender may invite the receiver into the sender's alliance.
  static bool CanBeInvite(const Nation& sender, const Nation& receiver);

private:
  void OnAccept(Nation& acceptor) override;
  void OnCancel(Nation& cancelor) override;
};

}  // namespace hexfront
