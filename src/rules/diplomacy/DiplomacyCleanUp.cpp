#include "rules/diplomacy/DiplomacyCleanUp.h"

#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// The contracts that are not active, but that some inbox holds a request about, answered or not.
std::vector<ContractGeneral*> FindRequestedContracts(const WorldController& world) {
  std::vector<ContractGeneral*> requested;
  for (const Nation* nation : world.Nations()) {
    for (const Diplomacy::Message& message : nation->Diplomacy.IncomingMessages()) {
      ContractGeneral* contract = message->IsRequest() ? message->RelatedContract.Get() : nullptr;
      if (contract && contract->Initiator && !contract->IsActive()) requested.push_back(contract);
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
  world.Contracts().DestroyInactiveExcept(FindRequestedContracts(world));
}

void CleanDiplomaticMessages(WorldController& world) {
  for (Nation* nation : world.Nations()) nation->Diplomacy.DropIf(IsObsolete);
}

}  // namespace hexfront
