#pragma once

#include <vector>

#include "rules/diplomacy/ContractGeneral.h"

namespace hexfront {

// A war between two nations. Declaring it draws in the allies of both, each with a war of its own, and
// colours what every other nation thinks of the declarer.
class ContractWar : public ContractGeneral {
public:
  static constexpr ContractKind Tag = ContractKind::War;

  explicit ContractWar(WorldController& world) : ContractGeneral(world, Tag) {}

private:
  struct Declaration;

  void OnSend(Nation& receiver) override;
  void OnAccept(Nation& acceptor) override;
  // Tells whether the war is a new one.
  bool DeclareUnlessAtWar(Nation& declarer, Nation& victim, std::vector<Declaration>& pending);

  // While a cascade sends this war: the list on which its own declaration is to wait.
  std::vector<Declaration>* cascade = nullptr;
};

}  // namespace hexfront
