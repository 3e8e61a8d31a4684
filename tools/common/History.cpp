/*
 * Turns the world's events into counters as they happen, while landings are found by looking over
 * all corps when asked.
 */
#include "common/History.h"

#include "rules/diplomacy/ContractPeace.h"
#include "rules/diplomacy/ContractWar.h"
#include "rules/military/Corps.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {

History::History(WorldController& world) : world(world) {
  world.SetHistoryListener(this);
}

History::~History() {
  // The world must outlive this object, which signs off here so that no event reaches it
  // afterwards.
  world.SetHistoryListener(nullptr);
}

void History::CountLandings() {
  for (const auto& corps : world.CorpsList()) {
    const Nation& nation = corps->OwnedBy();
    const Nation* owner = corps->GetPlace().OwnedBy();
    if (!corps->OldPlace->IsWater() || !owner || owner == &nation) continue;
    if (nation.Diplomacy.HasActive<ContractWar>(nation, *owner)) ++SeaLandings;
  }
}

void History::ContractAccepted(const ContractGeneral& contract) {
  if (contract.Kind() == ContractKind::Peace) {
    const PeaceTerms& terms = static_cast<const ContractPeace&>(contract).Terms;
    ++Peaces;
    WhitePeaces += terms.WhitePeace;
    Annexations += terms.Annexation;
    // An annexation counts once as such and adds nothing to the claimed provinces.
    if (!terms.Annexation) ProvincesClaimed += terms.ClaimedProvinces;
  }
  if (contract.Kind() == ContractKind::Alliance) ++Alliances;
  if (contract.Kind() == ContractKind::War) {
    ++Wars;
    LastWarRound = world.Round;
    // Set by the first war only. The empty optional marks that there was none, so a war in round 0
    // counts too.
    if (!FirstWarRound) FirstWarRound = world.Round;
  }
}

}  // namespace hexfront
