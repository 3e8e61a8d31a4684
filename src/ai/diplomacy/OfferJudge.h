#pragma once

#include "ai/diplomacy/Character.h"

namespace hexfront {

class ContractPeace;

// Answers the offers and invitations that one computer nation has received.
class OfferJudge {
public:
  // `armyOrg` is the strength of the nation's own army.
  OfferJudge(Nation& nation, int armyOrg);

  // A request of a kind that it has no opinion on stays unanswered.
  void Answer(DiplomaticMessage& request) const;

private:
  float ChanceOfPact(const Nation& sender) const;
  float ChanceOfPactAmongFriends(const Nation& sender) const;
  float ChanceOfAlliance(const Nation& sender) const;
  bool IsOutmatchedByAggressors() const;
  bool AcceptsPeace(const ContractPeace& peace, const Nation& sender) const;
  float ChanceOfEndingStalemate(const Nation& enemy) const;

  bool Shares(ContractKind kind, const Nation& other) const;
  bool WantsToConquer(const Nation& other) const;

  Nation& nation;
  WorldController& world;
  const Character character;
  const int armyOrg;
};

}  // namespace hexfront
