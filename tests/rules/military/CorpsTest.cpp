/*
 * Follows single corps through marching, surrender, crossing a coast, joining, retreat and
 * loading. Most tests order a move, advance the round and look at the place and the flags. Those
 * that call DoNextRound on the corps leave the rest of the world standing still. The Retreat tests
 * rank the six neighbours of a province by making the best refuge unusable again and again.
 */
#include <gmock/gmock.h>

#include "ai/orders/StrategicManager.h"
#include "rules/diplomacy/ContractWar.h"
#include "rules/economy/Technology.h"
#include "rules/military/Corps.h"
#include "support/TestArmies.h"

namespace hexfront {
namespace {

TEST(Corps, KeepsItsPathUntilTheTargetOrTheMapChanges) {
  TestWorld game({"AAAAB"}, ArmyData());
  Corps& corps = game.AddCorps('A', game.At(0));
  corps.MoveTo(game.At(3));
  game.Play();
  EXPECT_EQ(&corps.GetPlace(), &game.At(1));
  // Giving the same target again must not throw the path away, or a player who repeats an order
  // each round would have it worked out anew every time.
  corps.MoveTo(game.At(3));
  EXPECT_FALSE(corps.WorldIsDirty());

  // A and B are not at war, so the path over At(2) is now closed. The corps waits but keeps its
  // order.
  game->SetProvinceController(game.At(2), &game['B']);
  game.Play();
  EXPECT_EQ(&corps.GetPlace(), &game.At(1)) << "neutral land bars the way";
  EXPECT_TRUE(corps.HasMoveOrder());

  corps.MoveTo(corps.GetPlace());
  EXPECT_FALSE(corps.HasMoveOrder());
}

// Both have surrendered and flee east: one two provinces into its own land, the other into neutral land.
TEST(Corps, StaysSurrenderedUntilItArrivesOrFindsNoWay) {
  TestWorld game({"AAAB"}, ArmyData());
  Corps& fleeing = game.AddCorps('A', game.At(0));
  Corps& stuck = game.AddCorps('A', game.At(0));
  fleeing.Surrendered = stuck.Surrendered = true;
  fleeing.MoveTo(game.At(2));
  stuck.MoveTo(game.At(3));

  // The order ends in two ways, on arrival or for want of a path, and either one lifts the
  // surrender. The first corps needs two rounds for its two steps; the second fails in its first
  // round.
  fleeing.DoNextRound();
  stuck.DoNextRound();
  EXPECT_TRUE(fleeing.Surrendered) << "it has a step to go";
  EXPECT_FALSE(stuck.Surrendered) << "it finds no way";
  fleeing.DoNextRound();
  EXPECT_FALSE(fleeing.Surrendered) << "it has arrived";
}

// The order is planned while the border is closed, and the same order is given again every round, as the
// player or a computer player would. Nothing changes hands before the corps moves.
TEST(Corps, AnOrderGivenInPeaceMarchesOnceTheWarBegins) {
  TestWorld game({"AABB"}, ArmyData());
  Corps& corps = game.AddCorps('A', game.At(1));
  corps.MoveTo(game.At(3));
  game.Play();
  EXPECT_EQ(&corps.GetPlace(), &game.At(1)) << "the border is closed in peace";

  // A path is kept while target and map stay the same, so the beginning of the war must itself
  // make it outdated. Of the two rounds only one brings a step, which is why the corps ends on
  // At(2).
  game['A'].Diplomacy.Send(ContractKind::War, game['B']);
  for (int round = 0; round < 2; ++round) {
    corps.MoveTo(game.At(3));
    game.Play();
  }
  EXPECT_TRUE(game['A'].Diplomacy.HasActive<ContractWar>(game['A'], game['B']));
  EXPECT_EQ(&corps.GetPlace(), &game.At(2));
}

TEST(Corps, KeepsItsShareOfOrganisationAcrossACoast) {
  GameData data = ArmyData();
  // Start and end are equal so that the level of the division does not matter. The corps sets out
  // with 30 of 60, one half.
  data.Divisions[0].Start.MaxOrganisation = data.Divisions[0].End.MaxOrganisation = 60;
  TestWorld game({"A~A"}, data);
  Corps& corps = WithOrg(game.AddCorps('A', game.At(0)), 30);
  const Division& division = *corps.Divisions[0];
  const auto values = [&] {
    return std::array{division.Organisation, division.MaxOrganisation, division.SoftAttack,
                      division.HardAttack,   division.Defense,         division.StaticDefense};
  };

  corps.MoveTo(game.At(2));
  corps.DoNextRound();
  // At sea the maximum is 50 and half of it is 25, attacks fall to 1 and defences to 0. The
  // maximum on land is remembered apart from these.
  EXPECT_THAT(values(), testing::ElementsAre(25, 50, 1, 1, 0, 0));
  EXPECT_EQ(corps.GetMaxOrgLand(), 60);

  // Research comes in while the corps is at sea and shows only on land: 60 * 1.5 = 90, of which it
  // still has half, 45.
  game['A'].Research.InfOrgFactor = 1.5f;
  corps.DoNextRound();
  EXPECT_THAT(values(), testing::ElementsAre(45, 90, 10, 20, 3, 4));
}

TEST(Corps, KeepsItsShareOfOrganisationAtSeaWhenResearchRefitsIt) {
  GameData data = ArmyData();
  data.Divisions[0].End.MaxOrganisation = 160;
  TestWorld game({"A~"}, data);
  Corps& fleet = WithOrg(game.AddCorps('A', game.At(1), 2), 25);
  Technology& infantry = game['A'].Research.GetTech(TechKind::Infantry);
  ++infantry.Level;
  // The refit raises the level and works out the values of the division again. It must not give a
  // fleet its land values, so 25 of 50 stays as it was.
  infantry.ActivateEffects();
  for (const auto& division : fleet.Divisions) {
    EXPECT_EQ(division->Modernizer.CurrentLevel, infantry.Level);
    EXPECT_THAT((std::array{division->Organisation, division->MaxOrganisation, division->SoftAttack}),
                testing::ElementsAre(25, 50, 1));
  }
}

TEST(Corps, ShowsItsMostFrequentDivisionAndTheEarliestOnATie) {
  TestWorld game({"A"}, ArmyData());
  Corps& corps = game.AddCorps('A', game.At(0), 1, "Tanks");
  // The corps grows in each turn. Tanks, Rifles is a tie that the first wins; with a second Rifles
  // the division at index 1 is shown; two of each is a tie again and goes back to index 0.
  for (const auto& [joining, shown] : {std::pair{"Rifles", 0}, {"Rifles", 1}, {"Tanks", 0}}) {
    game->Military().UniteCorps({&corps, &game.AddCorps('A', game.At(0), 1, joining)});
    EXPECT_EQ(corps.GetMostOftenDivision(), corps.Divisions[shown].get());
  }
}

// Each test lays the refuges against the order of the neighbours, and spoils them from the best to the worst.
class Retreat : public testing::Test {
protected:
  void Lay(std::initializer_list<std::string_view> rows) {
    game = std::make_unique<TestWorld>(rows, ArmyData());
    game->Sign(ContractKind::War, 'A', 'B');
    corps = &game->AddCorps('A', game->At(1, 1));
    // Tests name a neighbour by its index in this list, which follows the order of the neighbours
    // and not the map strings.
    around = game->At(1, 1).Neighbours.Items();
  }
  Corps& Add(char owner, int neighbour) { return game->AddCorps(owner, *around[neighbour]); }
  Corps& FarEnemy() { return game->AddCorps('B', game->At(0, 0)); }
  void Give(int neighbour, char owner, char controller) {
    game->World().SetProvinceOwner(*around[neighbour], &(*game)[owner]);
    game->World().SetProvinceController(*around[neighbour], &(*game)[controller]);
  }

  std::unique_ptr<TestWorld> game;
  // This must be a Ref, because a retreat with no way out destroys the corps and the test then
  // asks whether it is gone. A plain reference would dangle.
  Ref<Corps> corps;
  std::vector<Province*> around;
};

TEST_F(Retreat, OnLandPrefersHomeThenHeldThenLostLandThenAnAttackAndEndsInDeath) {
  Lay({"BBB", "BAB", "BBB"});
  // The refuges get better from index 0 to 3, so a search that took the first usable neighbour
  // would fail. Index 0 is an enemy province where an own corps is attacking.
  Battle& attack = StartBattle(Add('A', 0), FarEnemy());
  Give(1, 'A', 'B');
  Give(2, 'B', 'A');
  Give(3, 'A', 'A');

  EXPECT_EQ(corps->GetProvinceForRetreat(), around[3]);
  // Each refuge is spoiled in another way: by a surrendered friend, by a friend under attack, by
  // an enemy corps and at last by the end of the attack.
  Add('A', 3).Surrendered = true;
  EXPECT_EQ(corps->GetProvinceForRetreat(), around[2]);
  StartBattle(FarEnemy(), Add('A', 2));
  EXPECT_EQ(corps->GetProvinceForRetreat(), around[1]);
  Add('B', 1);
  EXPECT_EQ(corps->GetProvinceForRetreat(), around[0]);

  attack.DestroySelf();
  corps->Retreat();
  EXPECT_FALSE(corps);
}

TEST_F(Retreat, AtSeaPrefersOwnShipsThenOpenThenPeacefulWaterThenAnOwnBattleAndNeverLands) {
  // Index 3 holds an own fleet, 2 is empty, 1 has a fleet of C, with whom there is peace, and 0 an
  // own fleet in battle. Index 4 has an enemy, and 5 is A's own land, which must never be chosen
  // from the water.
  Lay({"B~~C", "~~~A", "~~~A"});
  StartBattle(FarEnemy(), Add('A', 0));
  Add('C', 1);
  Corps& escort = Add('A', 3);
  Add('B', 4);
  around[5]->SetTerrain(TerrainKind::Plane);
  Give(5, 'A', 'A');

  EXPECT_EQ(corps->GetProvinceForRetreat(), around[3]);
  StartBattle(FarEnemy(), escort);
  EXPECT_EQ(corps->GetProvinceForRetreat(), around[2]);
  Add('B', 2);
  EXPECT_EQ(corps->GetProvinceForRetreat(), around[1]);
  Add('B', 1);
  EXPECT_EQ(corps->GetProvinceForRetreat(), around[0]);
}

TEST(CorpsSavegame, ACorpsWithoutKnownDivisionsLosesItsPlaceInBattlesAndOrders) {
  TestWorld game({"AB"}, ArmyData());
  game.PlayAs('A');
  game.Sign(ContractKind::War, 'A', 'B');
  Corps& tanks = game.AddCorps('A', game.At(0), 2, "Tanks");
  StartBattle(tanks, game.AddCorps('B', game.At(1)));
  game->Player().StrategicManager().AddOrder(OrderKind::ProtectBorders).CorpsSet = {&tanks};

  const std::string savegame = game.Save();
  // The savegame still says Tanks, a name that the data no longer knows when it is loaded. Both
  // divisions are dropped, and the corps with them. The order itself remains, with an empty set of
  // corps.
  game.Data.Divisions[1].Buildable.BuildName = "Landships";
  game.Load(savegame);
  EXPECT_FALSE(game->HasCorps(game['A']));
  EXPECT_TRUE(game->Player().StrategicManager().Orders().at(0)->CorpsSet.empty());
  game.Play();
  EXPECT_TRUE(game->Military().Battles().empty());
}

TEST(CorpsSavegame, ACorpsAtSeaComesBackWithSeaValues) {
  TestWorld game({"A~"}, ArmyData());
  // One division is above the sea maximum of 50 and one below. Loading cuts 70 down to 50 and
  // leaves 20 alone; it does not scale them.
  WithOrg(game.AddCorps('A', game.At(1), 2, "Border Guards"), 70).Divisions[1]->Organisation = 20;
  game.SaveAndReload();
  EXPECT_EQ(game.At(1).GetCorps().at(0)->GetOrg(), 50 + 20);
  EXPECT_EQ(game.At(1).GetCorps().at(0)->GetMaxOrg(), 100);
}

}  // namespace
}  // namespace hexfront
