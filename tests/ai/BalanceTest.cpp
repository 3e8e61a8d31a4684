// What the shipped numbers promise a player. Unlike the other tests, these are meant to fail after a careless
// change to the data; hexfront-balance measures what takes too long for a test.

#include <gmock/gmock.h>

#include "ai/ScriptedPlayer.h"
#include "world/generation/ScenarioEntry.h"

namespace hexfront {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST(Balance, APlayerWhoUsesOnlyTheMenusCanWinASmallWorld) {
  constexpr int Games = 5;
  constexpr int Patience = 300;
  int wins = 0;
  for (int seed = 1; seed <= Games; ++seed) {
    // The game number doubles as the seed, so the failure message below names the world to rerun.
    const auto world = WorldController::SetupWorld(ShippedData(), seed, 16, 16, 3);
    Nation& nation = *world->Nations().front();
    ScriptedPlayer player(nation);
    RoundOutcome outcome = RoundOutcome::GameGoesOn;
    // A game that reaches the limit counts neither as won nor as lost.
    while (outcome == RoundOutcome::GameGoesOn && world->Round < Patience) {
      player.TakeTurn();
      // The scripted player orders militia in round 0, so a nation without any corps by now shows
      // that its opening purchase never reached the field.
      if (world->Round == 5) {
        EXPECT_TRUE(world->HasCorps(nation)) << "seed " << seed;
      }
      outcome = world->DoNextRound();
    }
    wins += outcome == RoundOutcome::PlayerWon;
  }
  EXPECT_GE(wins, 2);
}

// An evening is 120 to 200 rounds, and a learner should need fewer than the scripted player. It wins about
// four games in five within 150 rounds, and loses none.
TEST(Balance, TheScriptedPlayerWinsFirstCampaignWithinAnEvening) {
  constexpr int Games = 8;
  constexpr int Patience = 150;
  const auto scenarios = ReadScenarios(ShippedData().Folder);
  // The caption must match the scenario's exactly. The assertion below stops the test before a
  // missing entry could be dereferenced.
  const auto scenario = std::ranges::find(scenarios, std::string("First Campaign"), &ScenarioEntry::Caption);
  ASSERT_NE(scenario, scenarios.end());
  int wins = 0;
  for (int seed = 1; seed <= Games; ++seed) {
    const auto world = WorldController::SetupWorld(ShippedData(), seed, *scenario);
    // The nation is recognised by its colour, so recolouring it in the scenario needs the same
    // change here.
    Nation& gold =
        **std::ranges::find(world->Nations(), Color::FromBytes(232, 189, 85), &Nation::NationColor);
    ScriptedPlayer player(gold);
    RoundOutcome outcome = RoundOutcome::GameGoesOn;
    while (outcome == RoundOutcome::GameGoesOn && world->Round < Patience) {
      player.TakeTurn();
      outcome = world->DoNextRound();
    }
    // Running out of rounds is tolerated here, but a defeat fails the test whatever the number of
    // wins.
    EXPECT_NE(outcome, RoundOutcome::PlayerLost) << "seed " << seed;
    wins += outcome == RoundOutcome::PlayerWon;
  }
  EXPECT_GE(wins, Games / 2);
}

// The rounds until two like divisions have fought it out on a plane.
int FightEvenBattle(const DivisionTemplate& kind, bool fullyResearched) {
  // Returns 0 if no battle breaks out and 100 if it never ends; both fall outside the range that
  // the caller accepts, so neither can pass for an even fight.
  TestWorld game({"AABB"});
  for (const char letter : {'A', 'B'}) {
    game.Supply(letter);
    for (const auto& technology : game[letter].Research.Technologies) {
      const TechKind arm = kind.HardTarget ? TechKind::Vehicles : TechKind::Infantry;
      if (technology->Template().Kind == arm) {
        // A new division fights with its own arm's technologies at the level that unlocks it, and
        // the other arm's stay as they were.
        technology->Level = kind.HardTarget ? kind.RequiredVehTechLvl : kind.RequiredInfTechLvl;
      }
      // This overrides the level set above, so it has to come second, and the effects are
      // activated once the level is final.
      if (fullyResearched) technology->Level = technology->Template().MaxLevel;
      technology->ActivateEffects();
    }
  }
  game.Play();
  game.Sign(ContractKind::War, 'A', 'B');
  game.AddCorps('B', game.At(2), 1, kind.DivisionName());
  // Both sides field one division of the same kind, and A is the attacker. The round played next
  // starts the battle and is not counted.
  game.AddCorps('A', game.At(1), 1, kind.DivisionName()).MoveTo(game.At(2));
  game.Play();

  int rounds = 0;
  for (; !game->Military().Battles().empty() && rounds < 100; ++rounds) game.Play();
  return rounds;
}

TEST(Balance, AnEvenBattleLastsThreeToTenRounds) {
  for (const DivisionTemplate& kind : ShippedData().Divisions) {
    for (const bool fullyResearched : {false, true}) {
      EXPECT_THAT(FightEvenBattle(kind, fullyResearched), AllOf(Ge(3), Le(10)))
          << kind.DivisionName() << (fullyResearched ? ", fully researched" : ", when it is new");
    }
  }
}

// More is better in each.
std::vector<float> Merits(const DivisionTemplate& kind) {
  // Supply usage is negated so that a thriftier division also ranks higher, which lets one
  // comparison serve the whole list.
  const DivisionValues& values = kind.End;
  return {values.SoftAttack,        values.HardAttack,      values.Defense,
          values.StaticDefense,     values.MaxOrganisation, values.BonusDefForest,
          values.BonusDefMountains, values.BonusDefDesert,  -values.SupplyUsage};
}

TEST(Balance, NoDivisionIsOutclassedInEverythingByAnotherOfItsArm) {
  for (const DivisionTemplate& kind : ShippedData().Divisions) {
    for (const DivisionTemplate& rival : ShippedData().Divisions) {
      if (&rival == &kind || rival.HardTarget != kind.HardTarget) continue;
      // A rival outclasses a division when it is at least as good in every merit and costs no more
      // money. One better merit or a lower price is enough to escape. Ties count against both, so
      // two identical kinds at the same price would fail.
      EXPECT_FALSE(std::ranges::equal(Merits(kind), Merits(rival), std::less_equal()) &&
                   kind.Buildable.CostsMoney >= rival.Buildable.CostsMoney)
          << rival.DivisionName() << " outclasses " << kind.DivisionName();
    }
  }
}

}  // namespace
}  // namespace hexfront
