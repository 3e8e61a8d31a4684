#pragma once

#include "rules/diplomacy/ContractGeneral.h"

namespace hexfront {

// Hands a share of the sender's tradable resources to the receiver. While it lasts, no further gift can pass
// between them.
class ContractGift : public ContractGeneral {
public:
  static constexpr ContractKind Tag = ContractKind::Gift;

  explicit ContractGift(WorldController& world) : ContractGeneral(world, Tag) {}

  // Whether a gift of that nation would hand over anything at all. Neither the player nor a computer player
  // offers an empty one.
  static bool HasSomethingToGive(const Nation& giver);

private:
  void OnAccept(Nation& acceptor) override;
};

}  // namespace hexfront
