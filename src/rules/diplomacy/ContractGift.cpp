/*
 * Moves a twentieth of each tradable stock from sender to receiver on acceptance, so 200 units
 * yield 10, and tells beforehand whether any stock exists.
 */
#include "rules/diplomacy/ContractGift.h"

#include "world/Nation.h"

namespace hexfront {
namespace {

constexpr float GiftShare = 0.05f;

}  // namespace

bool ContractGift::HasSomethingToGive(const Nation& giver) {
  float stocks = 0;
  for (const ResourceKind kind : TradableResources) stocks += giver.GetResource(kind).Amount;
  return stocks > 0;
}

void ContractGift::OnAccept(Nation& acceptor) {
  ContractGeneral::OnAccept(acceptor);
  HandOverResources(*Initiator, acceptor, GiftShare);
}

}  // namespace hexfront
