/*
 * Plays a world for a given number of rounds and adds its figures to those of earlier games. Play
 * alternates between sampling the nations at chosen rounds and advancing the world, then records
 * the totals that History gathered along the way. Nothing is cleared between calls, so one Survey
 * builds up a whole batch. Because every game adds one sample under each name in Games, the shares
 * worked out from them are shares of games.
 */
#include "balance/Survey.h"

#include <array>

#include "base/Lists.h"
#include "common/History.h"
#include "rules/military/Division.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Round 0 is the state before anything is played. The targets of the balance tool read rounds 0
// and 50, so those two must stay; rounds past the end of a game give no samples.
constexpr std::array SampledRounds{0, 10, 25, 50, 100, 200, 300, 500};

float GetGrossIncome(const Nation& nation, ResourceKind kind, float factor) {
  float income = 0;
  // Provinces count by who controls them, not by who owns them. Nothing is taken off for costs.
  for (const Province* province : nation.World().GetControlledProvinces_Internal(nation)) {
    income += province->GetResource(kind).ProductionPerRound;
  }
  return income * factor;
}

bool IsAnyoneAtWar(const WorldController& world) {
  return std::ranges::any_of(
      world.Nations(), [](const Nation* nation) { return nation->Diplomacy.HasActive(ContractKind::War); });
}

}  // namespace

void Survey::Play(WorldController& world, int rounds) {
  // Must exist before the first round is played, or early events would be missing from the totals.
  History history(world);
  // Taken now, because nations that are destroyed later leave this list.
  const int nationsAtStart = Count(world.Nations());
  int roundsWithRivals = 0;
  int roundsOfWar = 0;
  // Sampling comes before the test for the end, so a game of 50 rounds is still sampled in round
  // 50. The test is for equality, so the world must not start beyond the given round.
  while (true) {
    if (Contains(SampledRounds, world.Round)) {
      for (Nation* nation : world.Nations()) SampleNation(*nation);
    }
    if (world.Round == rounds) break;
    world.DoNextRound();
    history.CountLandings();
    // Has to run once after every round, as a division is counted while it waits to be placed.
    CountNewDivisions(world);
    roundsWithRivals += world.Nations().size() > 1;
    roundsOfWar += IsAnyoneAtWar(world);
  }
  CountTechnologies(world.Nations());
  // Nations that are gone still count for what they had finished.
  CountTechnologies(world.DeletedNations());

  const auto record = [&](const char* name, double value) { Games[name].push_back(value); };
  record("first war", history.FirstWarRound.value_or(rounds));
  record("last war", history.LastWarRound.value_or(-1));
  record("wars", history.Wars);
  record("battles", history.Battles);
  record("captures", history.Captures);
  record("peaces", history.Peaces);
  record("white peaces", history.WhitePeaces);
  record("annexations", history.Annexations);
  record("provinces claimed", history.ProvincesClaimed);
  record("alliances", history.Alliances);
  record("trades", history.Trades);
  record("sea landings", history.SeaLandings);
  record("missile strikes", history.MissileStrikes);
  // With 8 of 24 nations gone this gives 33.3. The world must start with at least one nation.
  record("% of nations gone", 100.0 * Count(world.DeletedNations()) / nationsAtStart);
  record("rounds with rivals", roundsWithRivals);
  record("rounds with a war", roundsOfWar);
  record("corps at the end", Count(world.CorpsList()));
}

void Survey::SampleNation(Nation& nation) {
  // Refreshes the national amounts that are recorded below.
  nation.UpdateNationalResources();
  const WorldController& world = nation.World();
  const auto record = [&](const std::string& name, double value) {
    // Every nation records the same names in every sampled round, and the printed table relies on
    // that.
    Nations[world.Round][name].push_back(value);
  };
  record("provinces", world.CountOwnedProvinces(nation));
  record("divisions", world.CountDivisionsOf(nation));
  record("technology levels", nation.Statistics.Current.Tech);
  record("missiles", nation.ICBMs);
  for (const ResourceKind kind : NationalResources) {
    record(nation.GetResource(kind).ResourceName(), nation.GetResource(kind).Amount);
  }
  record("metal income", GetGrossIncome(nation, ResourceKind::Metal, nation.Research.BonusMetalGain));
  record("material income",
         GetGrossIncome(nation, ResourceKind::Material, nation.Research.BonusMaterialGain));
  record("oil income", GetGrossIncome(nation, ResourceKind::Oil, nation.Research.BonusOilGain));
  record("money income", nation.Industry.GetProducedMoney());
}

// A computer player places a division in the round after it was finished, so each is seen waiting once.
void Survey::CountNewDivisions(const WorldController& world) {
  for (const Nation* nation : world.Nations()) {
    // A nation without a province that it both owns and controls may keep its divisions waiting
    // for longer, and they would be counted again each round.
    if (world.CountOwnedAndControlledProvinces(*nation) == 0) continue;
    for (const auto& division : nation->Production.PlacableDivisions)
      ++DivisionsBuilt[division->DivisionName()];
  }
}

void Survey::CountTechnologies(const std::vector<Nation*>& nations) {
  for (const Nation* nation : nations) {
    for (const auto& technology : nation->Research.Technologies) {
      // A placeholder would otherwise be listed as a technology that nobody finished.
      if (technology->Template().Placeholder()) continue;
      // Adds 1 or 0, and creates the entry either way. A technology that no nation finished
      // therefore stays in the map with 0, whereas an unbuilt division has no entry at all.
      TechnologiesFinished[technology->Template().TechName] += technology->IsAtMaxLevel();
    }
  }
}

}  // namespace hexfront
