#pragma once

#include "rules/diplomacy/ContractGeneral.h"

namespace hexfront {

// A war between two nations. Declaring it draws in the allies of both, each with a war of its own, and
// colours what every other nation thinks of the declarer.
class ContractWar : public ContractGeneral {
public:
  static constexpr ContractKind Tag = ContractKind::War;

  explicit ContractWar(WorldController& world) : ContractGeneral(world, Tag) {}

private:
  void OnSend(Nation& receiver) override;
  void OnAccept(Nation& acceptor) override;
};

}  // namespace hexfront
