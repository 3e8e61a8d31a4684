/*
 * Judges a message by its contract while that exists; without one, it awaits no answer and its
 * template decides whether it is deniable.
 */
#include "rules/diplomacy/DiplomaticMessage.h"

#include "rules/diplomacy/ContractGeneral.h"

namespace hexfront {

bool DiplomaticMessage::AwaitsAnswer() const {
  if (!IsRequest() || AlreadyProcessed) return false;
  return RelatedContract && RelatedContract->Initiator && !RelatedContract->IsDestroyed();
}

bool DiplomaticMessage::NotDeniable() const {
  return RelatedContract ? RelatedContract->NotDeniable : Template->NotDeniable;
}

}  // namespace hexfront
