#include "rules/diplomacy/ContractGift.h"

namespace hexfront {
namespace {

constexpr float GiftShare = 0.05f;

}  // namespace

void ContractGift::OnAccept(Nation& acceptor) {
  ContractGeneral::OnAccept(acceptor);
  HandOverResources(*Initiator, acceptor, GiftShare);
}

}  // namespace hexfront
