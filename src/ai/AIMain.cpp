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
#include "rules/diplomacy/ContractWar.h"
#include "rules/military/Corps.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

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

int CountOccupied(const Nation& owner, const Nation& occupier) {
  return static_cast<int>(std::ranges::count(owner.World().GetOwnedProvinces_Internal(owner), &occupier,
                                             &Province::ControlledBy));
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

void AIMain::DoNextRound() {
  localAims->DoNextRound();
  for (AIAbstract* module : std::array<AIAbstract*, 6>{production.get(), industry.get(), military.get(),
                                                       research.get(), trading.get(), diplomacy.get()}) {
    module->DoNextRound();
    nation.UpdateNationalResources();
  }
}

void AIMain::SetArmyAtRest(bool atRest) {
  armyAtRest = atRest;
  countStamp.reset();
}

const AIMain::ArmyCount& AIMain::CountArmy() {
  const WorldController& world = nation.World();
  if (!armyAtRest || countStamp != world.DirtyStamp()) {
    countedArmy = {world.GetTotalArmyOrg(nation), nation.Industry.GetNeededSuppliesIP()};
  }
  countStamp = world.DirtyStamp();
  assert(countedArmy.Organisation == world.GetTotalArmyOrg(nation));
  assert(countedArmy.SupplyUsage == nation.Industry.GetNeededSuppliesIP());
  return countedArmy;
}

bool AIMain::KnowsExactly(const Nation& other) const {
  return &other == &nation || nation.Diplomacy.HasActive<ContractAlliance>(nation, other);
}

float AIMain::DrawNoise() const {
  return World().Random().Range(LowestNoise, HighestNoise);
}

int AIMain::GuessArmyOrg(const Nation& of) const {
  const int organisation = of.AI().CountArmy().Organisation;
  return KnowsExactly(of) ? organisation : TruncateToInt(DrawNoise() * static_cast<float>(organisation));
}

float AIMain::GuessArmySupplyUsage(const Nation& of) const {
  const float usage = of.AI().CountArmy().SupplyUsage;
  return KnowsExactly(of) ? usage : usage * DrawNoise();
}

int AIMain::GuessArmyOrgAlliance(const Nation& of) const {
  return SumOverAlliance(of, [&](const Nation& member) { return GuessArmyOrg(member); });
}

float AIMain::GuessArmySupplyUsageAlliance(const Nation& of) const {
  return SumOverAlliance(of, [&](const Nation& member) { return GuessArmySupplyUsage(member); });
}

int AIMain::GetWarpoints(const Nation& against) const {
  if (!nation.Diplomacy.HasActive<ContractWar>(nation, against)) return 0;
  const int lead = CountOccupied(against, nation) - CountOccupied(nation, against);
  if (lead == 0) return 0;
  const int losersLand = World().CountOwnedProvinces(lead > 0 ? against : nation);
  return TruncateToInt(static_cast<float>(lead) / static_cast<float>(losersLand) * TotalVictory);
}

}  // namespace hexfront
