#include "rules/diplomacy/ContractWar.h"

#include <optional>
#include <utility>

#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/ContractWarning.h"
#include "rules/diplomacy/RelationController.h"
#include "rules/diplomacy/Sides.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float RelationForBrokenWarning = -25;
constexpr float AggroForBrokenWarning = 2;
// The share of its liking for the victim that a third nation holds against the declarer.
constexpr float SympathyForVictim = 0.25f;

std::vector<Nation*> AlliesOf(const Nation& nation) {
  std::vector<Nation*> allies;
  for (const ContractAlliance* alliance : nation.Diplomacy.GetActiveContracts<ContractAlliance>()) {
    for (Nation* member : alliance->Members()) {
      if (member != &nation) allies.push_back(member);
    }
  }
  return allies;
}

std::vector<ContractWarning*> WarningsAgainst(const Nation& nation) {
  std::vector<ContractWarning*> warnings = nation.Diplomacy.GetActiveContracts<ContractWarning>();
  std::erase_if(warnings, [&](const ContractWarning* warning) { return warning->Initiator == &nation; });
  return warnings;
}

void LetThirdNationsTakeSides(const Nation& declarer, const Nation& victim) {
  RelationController& relations = declarer.World().Relations();
  for (const Nation* third : declarer.World().Nations()) {
    if (third == &declarer || third == &victim) continue;
    relations.AddRelation(declarer, *third, -SympathyForVictim * relations.GetRelation(*third, victim));
  }
}

}  // namespace

// A war whose allies are still being drawn in: first the victim's, by the declarer, then the declarer's,
// each against the victim.
struct ContractWar::Declaration {
  Nation* Declarer;
  Nation* Victim;
  std::vector<Nation*> TheirAllies;
  std::size_t NextOfTheirs = 0;
  std::optional<std::vector<Nation*>> OurAllies;
  std::size_t NextOfOurs = 0;
  // The player's nation has just joined the war of its ally, and hears of it once that war's own allies are
  // in.
  bool TellThePlayer = false;
};

// Every war sent draws in the allies of both sides, and the wars of those draw in more, depth first, until
// each pair of the two sides has its war. Two great alliances would need tens of thousands of nested calls
// for that, so the declarations wait on a list of their own.
void ContractWar::OnSend(Nation& receiver) {
  Declaration declaration{.Declarer = Initiator, .Victim = &receiver, .TheirAllies = AlliesOf(receiver)};
  if (cascade) return cascade->push_back(std::move(declaration));

  std::vector<Declaration> pending;
  pending.push_back(std::move(declaration));
  while (!pending.empty()) {
    const std::size_t at = pending.size() - 1;
    Declaration& current = pending[at];
    if (std::exchange(current.TellThePlayer, false)) {
      World().CreateInfoMessage("Our whole alliance is now in a war against the nation shown above.",
                                /*hideIfPlayerIsRelated=*/false, /*showAsNewsItem=*/false, {current.Victim});
    }
    if (current.NextOfTheirs < current.TheirAllies.size()) {
      DeclareUnlessAtWar(*current.Declarer, *current.TheirAllies[current.NextOfTheirs++], pending);
      continue;
    }
    if (!current.OurAllies) current.OurAllies = AlliesOf(*current.Declarer);
    if (current.NextOfOurs < current.OurAllies->size()) {
      Nation& ally = *(*current.OurAllies)[current.NextOfOurs++];
      if (DeclareUnlessAtWar(ally, *current.Victim, pending) && ally.IsPlayers())
        pending[at].TellThePlayer = true;
      continue;
    }
    pending.pop_back();
  }
}

// A nation that stands on both sides does not declare war on itself.
bool ContractWar::DeclareUnlessAtWar(Nation& declarer, Nation& victim, std::vector<Declaration>& pending) {
  if (&declarer == &victim || AtWarOrDeclared(declarer, victim)) return false;
  auto& war = static_cast<ContractWar&>(Create(World(), Tag));
  war.cascade = &pending;
  Offer(declarer, war, victim);
  war.cascade = nullptr;
  return true;
}

void ContractWar::OnAccept(Nation& acceptor) {
  ContractGeneral::OnAccept(acceptor);
  Nation& declarer = *Initiator;
  World().CreateInfoMessage("A nation (top) declared war to another nation (bottom).",
                            /*hideIfPlayerIsRelated=*/true, /*showAsNewsItem=*/true, {&declarer, &acceptor});

  const std::vector<ContractWarning*> broken = WarningsAgainst(declarer);
  for (const ContractWarning* warning : broken) {
    World().Relations().AddRelation(declarer, *warning->Initiator, RelationForBrokenWarning);
    declarer.Diplomacy.Aggressiveness += AggroForBrokenWarning;
  }
  LetThirdNationsTakeSides(declarer, acceptor);
  for (ContractWarning* warning : broken) warning->Initiator->Diplomacy.CancelSilent(*warning);
  // The enemy's land is open from now on: a march planned while it was closed would otherwise keep its
  // empty path until some province changes hands.
  World().MarkWorldAsDirty();
}

}  // namespace hexfront
