/*
 * Runs the round of a nation's computer player and answers questions about army strength and war
 * scores. The modules run one after another, and the national resources are refreshed after each
 * but the first, so that later modules work with what earlier ones left. A guess about an army is
 * counted by the AIMain of the nation asked about, which can keep the count for other askers,
 * while the asker adds its own noise. The armyAtRest flag decides whether a kept count may be used
 * again.
 */
#include "ai/AIMain.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "ai/AIDiplomacy.h"
#include "ai/AIIndustry.h"
#include "ai/AILocalAims.h"
#include "ai/AIMilitary.h"
#include "ai/AIProduction.h"
#include "ai/AIResearch.h"
#include "ai/AITrading.h"
#include "base/Numbers.h"
#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/LandCession.h"
#include "rules/diplomacy/Sides.h"
#include "rules/military/Corps.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// An army of 100 seen from outside is guessed at between 80 and 120.
constexpr float LowestNoise = 0.8f;
constexpr float HighestNoise = 1.2f;

template <typename Guess>
auto SumOverAlliance(const Nation& nation, Guess guess) {
  const auto* alliance = nation.Diplomacy.GetFirstActiveContract<ContractAlliance>();
  if (!alliance) return guess(nation);
  decltype(guess(nation)) sum = 0;
  for (const Nation* member : alliance->Members()) sum += guess(*member);
  return sum;
}

}  // namespace

AIMain::AIMain(Nation& nation)
    : AIAbstract(nation),
      MapAnalysis(nation),
      Char_ArmyType_Infanterist(World().Data().TemplateNation.Char_ArmyType_Infanterist),
      Char_ArmyType_Motorized(World().Data().TemplateNation.Char_ArmyType_Motorized),
      localAims(std::make_unique<AILocalAims>(nation)),
      production(std::make_unique<AIProduction>(nation)),
      industry(std::make_unique<AIIndustry>(nation)),
      military(std::make_unique<AIMilitary>(nation)),
      research(std::make_unique<AIResearch>(nation)),
      trading(std::make_unique<AITrading>(nation)),
      diplomacy(std::make_unique<AIDiplomacy>(nation)) {}

AIMain::~AIMain() = default;

// Of its modules only production and the military change the nation's own army, and industry runs between
// them. For the others, an army that was at rest before the turn is at rest again.
void AIMain::DoNextRound() {
  const bool atRest = armyAtRest;
  const auto run = [&](AIAbstract& module) {
    module.DoNextRound();
    nation.UpdateNationalResources();
  };
  // The aims come first because production and the military read them to choose opponents and
  // positions.
  localAims->DoNextRound();
  SetArmyAtRest(false);
  // Industry has to follow production, since it splits the points by needs that production has
  // just changed through its queue and its suspensions.
  for (AIAbstract* module : std::array<AIAbstract*, 3>{production.get(), industry.get(), military.get()}) {
    run(*module);
  }
  SetArmyAtRest(atRest);
  for (AIAbstract* module : std::array<AIAbstract*, 3>{research.get(), trading.get(), diplomacy.get()}) {
    run(*module);
  }
}

// The counts of an army in motion are out of date as soon as it comes to rest.
void AIMain::SetArmyAtRest(bool atRest) {
  if (atRest && !armyAtRest) {
    organisation.Stamp.reset();
    supplyUsage.Stamp.reset();
  }
  armyAtRest = atRest;
}

template <typename T, typename Count>
T AIMain::Recall(ArmyCount<T>& kept, Count count) {
  const std::uint64_t stamp = nation.World().DirtyStamp();
  // A kept count is good only if the army rests and the world's stamp is the one it was made
  // under. An empty stamp equals no number, so a reset forces a new count.
  if (!armyAtRest || kept.Stamp != stamp) kept.Value = count();
  kept.Stamp = stamp;
  assert(kept.Value == count());
  return kept.Value;
}

int AIMain::CountOrganisation() {
  return Recall(organisation, [&] { return nation.World().GetTotalArmyOrg(nation); });
}

float AIMain::CountSupplyUsage() {
  return Recall(supplyUsage, [&] { return nation.Industry.GetNeededSuppliesIP(); });
}

bool AIMain::KnowsExactly(const Nation& other) const {
  return OnSameSide(nation, other);
}

float AIMain::DrawNoise() const {
  return World().Random().Range(LowestNoise, HighestNoise);
}

int AIMain::GuessArmyOrg(const Nation& of) const {
  // The exact count comes from the other nation's own AIMain. Noise is added here and not stored
  // there, so it cannot spoil the count for others.
  const int counted = of.AI().CountOrganisation();
  return KnowsExactly(of) ? counted : TruncateToInt(DrawNoise() * static_cast<float>(counted));
}

float AIMain::GuessArmySupplyUsage(const Nation& of) const {
  const float usage = of.AI().CountSupplyUsage();
  return KnowsExactly(of) ? usage : usage * DrawNoise();
}

int AIMain::GuessArmyOrgAlliance(const Nation& of) const {
  return SumOverAlliance(of, [&](const Nation& member) { return GuessArmyOrg(member); });
}

float AIMain::GuessArmySupplyUsageAlliance(const Nation& of) const {
  return SumOverAlliance(of, [&](const Nation& member) { return GuessArmySupplyUsage(member); });
}

int AIMain::GetWarpoints(const Nation& against) const {
  if (!AtWar(nation, against)) return 0;
  // The sign tells who is ahead, and the loser's land is the measure. If this nation holds 5 of
  // the enemy's provinces and has lost 2, the lead is 3, and against 12 enemy provinces that
  // scores 25. With the roles reversed and 6 provinces of its own, it scores -50.
  const int lead = CountOccupiedProvinces(against, nation) - CountOccupiedProvinces(nation, against);
  if (lead == 0) return 0;
  const int losersLand = World().CountOwnedProvinces(lead > 0 ? against : nation);
  return TruncateToInt(static_cast<float>(lead) / static_cast<float>(losersLand) * TotalVictory);
}

}  // namespace hexfront
