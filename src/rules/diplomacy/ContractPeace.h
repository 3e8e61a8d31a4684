#pragma once

#include "rules/diplomacy/ContractGeneral.h"
#include "rules/diplomacy/PeaceTerms.h"

namespace hexfront {

struct DiplomaticMessage;

// A peace treaty. Accepting it settles the war on its terms, and while it lasts the send rule forbids a new
// one.
class ContractPeace : public ContractGeneral {
public:
  static constexpr ContractKind Tag = ContractKind::Peace;

  explicit ContractPeace(WorldController& world) : ContractGeneral(world, Tag) {}

  // A peace offered to a nation that is utterly beaten, or holds no province, cannot be declined.
  static bool IsDictated(const DiplomaticMessage& request);

  int GetWarpointsValue(const Nation& receiver) const { return Terms.GetWarpointsValue(receiver); }
  std::string GetConditions() const { return Terms.GetConditions(); }

  // Completed when the offer is sent, and not saved.
  PeaceTerms Terms;

private:
  void OnSend(Nation& receiver) override;
  void OnAccept(Nation& acceptor) override;
  void TakeLand(Nation& loser);
  void Announce(Nation& acceptor) const;
};

}  // namespace hexfront
