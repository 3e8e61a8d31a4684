/*
 * Picks out the first member that is not the embargo's initiator.
 */
#include "rules/diplomacy/ContractTradeEmbargo.h"

namespace hexfront {

Nation* ContractTradeEmbargo::GetVictim() const {
  for (Nation* member : Members()) {
    if (member != Initiator) return member;
  }
  return nullptr;
}

}  // namespace hexfront
