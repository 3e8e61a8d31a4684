/*
 * Fills a nation's list of local aims, up to a limit from the settings, with targets found among
 * its neighbours. A round first ages the aims and ends the obsolete ones, then draws a random kind
 * for a free place and lets the matching chooser name a target. The choosers for conquest and
 * friendship ask for the nation's global aims in a fixed order, so the first that yields an answer
 * decides. They share FindBest, which takes a filter and a score.
 */
#include "ai/AILocalAims.h"

#include <algorithm>

#include "ai/AIMain.h"
#include "base/Lists.h"
#include "rules/diplomacy/RelationController.h"
#include "world/Nation.h"
#include "world/WorldController.h"
#include "world/WorldSettings.h"

namespace hexfront {
namespace {

constexpr float ChanceOfLandOnly = 0.85f;
constexpr float AggressivenessThatProvokes = 10;
constexpr float AggressivenessThatAlwaysProvokes = 100;
constexpr float ChanceOfUnprovokedConquest = 0.05f;
constexpr float AggressivenessThatRepels = 15;

enum class AimKind { Conquer, DefendAgainst, ImproveRelation, Count };

// The first of the suitable nations with the highest score. Only these are scored, as a score may take a
// draw.
template <typename Predicate, typename Score>
Nation* FindBest(const std::vector<Nation*>& nations, Predicate isSuitable, Score score) {
  // The first suitable nation is taken whatever its score, which is why best is tested along with
  // the value. Otherwise negative scores, such as a negated strength, could never beat the initial
  // 0.
  Nation* best = nullptr;
  decltype(score(*best)) highest{};
  for (Nation* nation : nations) {
    if (!isSuitable(*nation)) continue;
    const auto value = score(*nation);
    if (best && value <= highest) continue;
    best = nation;
    highest = value;
  }
  return best;
}

float AggressivenessOf(const Nation& nation) {
  return nation.Diplomacy.Aggressiveness;
}

template <typename Kind>
bool AddIfFound(Aims& aims, Nation* target) {
  if (target) aims.AddLocal<Kind>(*target);
  return target != nullptr;
}

}  // namespace

// An aim that has just ended counts until the round is over, so it is replaced in the next one.
void AILocalAims::DoNextRound() {
  DeleteObsoleteAims();
  while (Count(nation.Aims.Local()) < World().Settings().AI_MaxLocalAims) {
    // A kind without a target ends the search for this round, even if another kind might have
    // found one. This also keeps the loop from running on when no neighbour suits.
    if (!AddRandomAim()) break;
  }
}

void AILocalAims::DeleteObsoleteAims() {
  for (const auto& aim : nation.Aims.Local()) {
    // Ageing comes before the test, so an aim that runs out now is ended in this same round.
    --aim->Duration;
    if (aim->IsObsolete()) aim->Destroy();
  }
}

bool AILocalAims::AddRandomAim() {
  const auto kind = static_cast<AimKind>(World().Random().Range(0, static_cast<int>(AimKind::Count)));
  // Drawn for every kind, though a threat is chosen without it.
  const bool landOnly = World().Random().Value() <= ChanceOfLandOnly;
  if (kind == AimKind::Conquer) return AddIfFound<LocalAimConquer>(nation.Aims, ChooseConquest(landOnly));
  if (kind == AimKind::DefendAgainst) return AddIfFound<LocalAimDefendAgainst>(nation.Aims, ChooseThreat());
  return AddIfFound<LocalAimImproveRelation>(nation.Aims, ChooseFriend(landOnly));
}

bool AILocalAims::Shares(ContractKind kind, const Nation& other) const {
  return nation.Diplomacy.HasActive(kind, nation, other);
}

Nation* AILocalAims::ChooseConquest(bool landOnly) const {
  AIMain& ai = GetMainAI();
  const std::vector<Nation*>& neighbours = ai.GetNeighbours_Internal(landOnly);
  const auto isPrey = [&](const Nation& other) {
    return !Shares(ContractKind::Alliance, other) && !nation.HasLocalAim<LocalAimConquer>(other);
  };
  // Negated, so that the highest score belongs to the weakest alliance. For nations that are not
  // allies the guess is random, so two calls for the same nation may differ.
  const auto weakness = [&](const Nation& other) { return -ai.GuessArmyOrgAlliance(other); };

  if (nation.HasGlobalAim<AimWorldDomination>()) {
    // A nation bent on domination needs no provocation. It goes on to the rules below only when no
    // neighbour is prey, and then they find nothing either.
    if (Nation* weakest = FindBest(neighbours, isPrey, weakness)) return weakest;
  }
  Nation* aggressor = FindBest(neighbours, isPrey, AggressivenessOf);
  const bool provoked = aggressor && AggressivenessOf(*aggressor) >= AggressivenessThatProvokes;
  if (provoked && nation.HasGlobalAim<AimWorldPolice>()) return aggressor;
  if (nation.HasGlobalAim<AimNeutralState>()) return nullptr;

  Random& random = World().Random();
  // An aggressiveness of 40 lets the nation go on in about 40 of 100 cases, and from 100 on it
  // practically always does. At 6 it goes on in about 6 of 100, but is not provoked, so the small
  // chance below must succeed as well.
  if (aggressor && random.Value() > AggressivenessOf(*aggressor) / AggressivenessThatAlwaysProvokes)
    return nullptr;
  if (provoked) return aggressor;
  return random.Value() <= ChanceOfUnprovokedConquest ? FindBest(neighbours, isPrey, weakness) : nullptr;
}

Nation* AILocalAims::ChooseThreat() const {
  // Nations with no aggressiveness are no threat, and neither are those bound by an alliance, a
  // non-aggression pact or a peace. A nation at war with this one may still be chosen.
  const auto isThreat = [&](const Nation& other) {
    return AggressivenessOf(other) > 0 && !nation.HasLocalAim<LocalAimDefendAgainst>(other) &&
           !Shares(ContractKind::Alliance, other) && !Shares(ContractKind::NonAggression, other) &&
           !Shares(ContractKind::Peace, other);
  };
  return FindBest(GetMainAI().GetNeighbours_Internal(), isThreat, AggressivenessOf);
}

Nation* AILocalAims::ChooseFriend(bool landOnly) const {
  // A copy, because unsuitable nations are erased from it and the neighbour list itself must stay
  // whole.
  std::vector<Nation*> candidates = GetMainAI().GetNeighbours_Internal(landOnly);
  std::erase_if(candidates, [&](const Nation* other) {
    return Shares(ContractKind::Alliance, *other) || Shares(ContractKind::War, *other) ||
           nation.HasLocalAim<LocalAimImproveRelation>(*other);
  });
  const auto relation = [&](const Nation& other) { return World().Relations().GetRelation(nation, other); };
  // Negated, so that FindBest picks the nation with the worst relation, where there is most to
  // improve.
  const auto coldness = [&](const Nation& other) { return -relation(other); };

  if (nation.HasGlobalAim<AimWorldDomination>()) {
    if (Nation* strongest = FindStrongestToCourt(candidates)) return strongest;
  }
  if (nation.HasGlobalAim<AimWorldPolice>()) {
    const auto isBlameless = [](const Nation& other) { return AggressivenessOf(other) == 0; };
    if (Nation* coldest = FindBest(candidates, isBlameless, coldness)) return coldest;
  }
  if (nation.HasGlobalAim<AimAlliedState>()) {
    const auto hostile =
        std::ranges::find_if(candidates, [&](const Nation* other) { return relation(*other) < 0; });
    // The first hostile neighbour in list order is taken, not the most hostile one. Without any,
    // the coldest is chosen however aggressive it is.
    if (hostile != candidates.end()) return *hostile;
    return FindBest(
        candidates, [](const Nation&) { return true; }, coldness);
  }
  const auto isBearable = [](const Nation& other) {
    return AggressivenessOf(other) < AggressivenessThatRepels;
  };
  return FindBest(candidates, isBearable, coldness);
}

// A nation without an army is not worth courting.
Nation* AILocalAims::FindStrongestToCourt(const std::vector<Nation*>& candidates) const {
  Nation* strongest = nullptr;
  int greatestStrength = 0;
  for (Nation* other : candidates) {
    if (World().Relations().GetRelation(nation, *other) >= RelationController::BestRelation) continue;
    // Kept in a variable because another guess could give another number, and the strength
    // compared must be the one remembered.
    const int strength = GetMainAI().GuessArmyOrgAlliance(*other);
    if (strength <= greatestStrength) continue;
    strongest = other;
    greatestStrength = strength;
  }
  return strongest;
}

}  // namespace hexfront
