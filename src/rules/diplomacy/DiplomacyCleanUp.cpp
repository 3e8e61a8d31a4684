#include "rules/diplomacy/DiplomacyCleanUp.h"

#include <unordered_set>

#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// The contracts that are not active, but that some inbox holds a request about, answered or not.
std::unordered_set<const ContractGeneral*> FindRequestedContracts(const WorldController& world) {
  std::unordered_set<const ContractGeneral*> requested;
  for (const Nation* nation : world.Nations()) {
    for (const Diplomacy::Message& message : nation->Diplomacy.IncomingMessages()) {
      const ContractGeneral* contract = message->IsRequest() ? message->RelatedContract.Get() : nullptr;
      if (contract && contract->Initiator && !contract->IsActive()) requested.insert(contract);
    }
  }
  return requested;
}

// A reply or notice outlasts its contract by one round, in which its receiver gets to read it.
bool IsObsolete(const DiplomaticMessage& message) {
  if (message.AlreadyProcessed || !message.Sender->IsLiving() || !message.Receiver->IsLiving()) return true;
  if (message.IsRequest()) return !message.AwaitsAnswer();
  return !message.RelatedContract || !message.RelatedContract->Initiator;
}

}  // namespace

void DeleteObsoleteContracts(WorldController& world) {
  const auto requested = FindRequestedContracts(world);
  for (const auto& contract : world.GetAllContracts()) {
    if (contract->IsActive() || requested.contains(contract.get())) continue;
    contract->Detach();
    contract->Destroy();
  }
}

void CleanDiplomaticMessages(WorldController& world) {
  for (Nation* nation : world.Nations()) {
    nation->Diplomacy.DropIncomingIf(IsObsolete);
    nation->Diplomacy.DropOutgoingIf(IsObsolete);
  }
}

}  // namespace hexfront
