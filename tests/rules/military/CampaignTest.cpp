// Small scripted games, each played through whole rounds with a save and load on the way.

#include <gmock/gmock.h>

#include "rules/diplomacy/ContractWar.h"
#include "rules/diplomacy/PeaceTerms.h"
#include "support/TestArmies.h"

namespace hexfront {
namespace {

// The corps is looked up again on each use, so no test keeps a reference to one across
// SaveAndReload. With an empty army, at() throws and ends the test after the failed expectation.
Corps& OnlyCorpsOf(const TestWorld& game, char nation) {
  const std::vector<Corps*> army = game->GetCorpsOf(game[nation]);
  EXPECT_EQ(army.size(), 1u);
  return *army.at(0);
}

// The limit of 50 rounds keeps a battle that never ends from hanging the test. A failed ASSERT
// leaves only this function, and the test that called it goes on.
void PlayUntilTheBattlesEnd(const TestWorld& game) {
  for (int round = 0; round < 50 && !game->Military().Battles().empty(); ++round) game.Play();
  ASSERT_TRUE(game->Military().Battles().empty());
}

// The corps walks from At(0) to At(1) and attacks At(2) from there, since attackers fight from the
// province they came from. The order names At(3), so the battle stands in the middle of its path.
TEST(Campaign, FromTheDeclarationOfWarToAPeaceWithCededProvinces) {
  TestWorld game({"AABBBB"}, ArmyData());
  game.AddCorps('A', game.At(0), 3).MoveTo(game.At(2));
  game.AddCorps('B', game.At(2));
  game.Play();
  EXPECT_EQ(&OnlyCorpsOf(game, 'A').GetPlace(), &game.At(0)) << "the border is closed in peace";

  game['A'].Diplomacy.Send(ContractKind::War, game['B']);
  OnlyCorpsOf(game, 'A').MoveTo(game.At(3));
  game.Play(3);
  EXPECT_EQ(&OnlyCorpsOf(game, 'A').GetPlace(), &game.At(1));
  EXPECT_TRUE(OnlyCorpsOf(game, 'A').IsInBattleAttacker());
  const float worn = OnlyCorpsOf(game, 'B').GetOrg();
  EXPECT_LT(worn, 40);

  // Loading has to restore the battle with its roles, and the exact organisation, not a refilled
  // one.
  game.SaveAndReload();
  EXPECT_TRUE(OnlyCorpsOf(game, 'B').IsInBattleDefender());
  EXPECT_EQ(OnlyCorpsOf(game, 'B').GetOrg(), worn);
  PlayUntilTheBattlesEnd(game);
  EXPECT_TRUE(OnlyCorpsOf(game, 'B').Surrendered);

  game.SaveAndReload();
  // The beaten corps has to give way to At(3) before A can take the province. Occupation changes
  // the controller only; the owner stays B until the peace.
  OnlyCorpsOf(game, 'A').MoveTo(game.At(2));
  game.Play();
  EXPECT_EQ(&OnlyCorpsOf(game, 'B').GetPlace(), &game.At(3));
  EXPECT_FALSE(OnlyCorpsOf(game, 'B').Surrendered);
  EXPECT_EQ(game.At(2).ControlledBy(), &game['A']);
  EXPECT_EQ(game.At(2).OwnedBy(), &game['B']);

  // The terms take effect in the round that follows. A then has its own two provinces and the two
  // it claimed, 4 in all, and B's corps, last seen on At(3), must stand on land that B still owns.
  game['B'].Diplomacy.Accept(*game['A'].Diplomacy.Send(PeaceTerms{.ClaimedProvinces = 2}, game['B']));
  game.Play();
  game.SaveAndReload();
  EXPECT_FALSE(game['A'].Diplomacy.HasActive<ContractWar>());
  EXPECT_EQ(game->CountOwnedAndControlledProvinces(game['A']), 4);
  EXPECT_EQ(&OnlyCorpsOf(game, 'A').GetPlace(), &game.At(2));
  EXPECT_EQ(OnlyCorpsOf(game, 'B').GetPlace().OwnedBy(), &game['B']);
}

// Fleets turn each other back without a battle, so the defender ends where it began. A corps that
// attacks from the water keeps its sea maximum of 50 for each division, and only after the landing
// does it return to 40.
TEST(Campaign, ABlockadeKeepsTheDefenderAshoreAndTheLandingTakesItsIsland) {
  TestWorld game({"A~~B"}, ArmyData());
  game.Sign(ContractKind::War, 'A', 'B');
  game.AddCorps('A', game.At(0), 12).MoveTo(game.At(2));
  game.Play();
  game.SaveAndReload();

  // The defender puts to sea just as the fleet arrives, and tries again in the next round.
  Corps& defender = WithOrg(game.AddCorps('B', game.At(3)), 1);
  defender.MoveTo(game.At(2));
  game.Play(2);
  EXPECT_EQ(&OnlyCorpsOf(game, 'A').GetPlace(), &game.At(2));
  EXPECT_EQ(&defender.GetPlace(), &game.At(3));
  EXPECT_TRUE(game->Military().Battles().empty());

  // At full supplies, even an unlucky landing hit does 0.35, so 0.1 is spent by a single one.
  WithOrg(defender, 0.1f);
  OnlyCorpsOf(game, 'A').MoveTo(game.At(3));
  game.Play();
  game.SaveAndReload();
  EXPECT_TRUE(OnlyCorpsOf(game, 'A').IsInBattleAttacker());
  EXPECT_EQ(OnlyCorpsOf(game, 'A').GetMaxOrg(), 12 * 50) << "it fights from its ships";

  PlayUntilTheBattlesEnd(game);
  EXPECT_FALSE(game->HasCorps(game['B'])) << "there is no retreat from an island";
  game.Play();
  EXPECT_EQ(game.At(3).ControlledBy(), &game['A']);
  EXPECT_EQ(OnlyCorpsOf(game, 'A').GetMaxOrg(), 12 * 40);
}

// The attacker is given its order once, before the missile, and walks in at the end without a new
// one. The order therefore has to survive two loads and the end of the battle.
TEST(Campaign, AMissileLevelsAProvinceAndOpensItToTheAttacker) {
  TestWorld game({"ABB"}, ArmyData());
  game.Sign(ContractKind::War, 'A', 'B');
  for (ProvinceEnhancement& enhancement : game.At(1).Enhancements) {
    enhancement.Level = 1;
    // The level alone is not enough: what depends on it is worked out by this call.
    enhancement.Calculate();
  }
  game.At(1).GetResource(ResourceKind::Manpower).Amount = 1000;
  game.AddCorps('A', game.At(0)).MoveTo(game.At(1));
  game.AddCorps('B', game.At(1));
  game.AddCorps('B', game.At(1));
  game['A'].ICBMs = 2;
  game.Play();

  game.SaveAndReload();
  game['A'].ICBMTargets.Add(&game.At(1));
  game.Play();
  EXPECT_EQ(game['A'].ICBMs, 1);
  EXPECT_FALSE(game->HasCorps(game['B']));

  game.SaveAndReload();
  const Province& ruins = game.At(1);
  EXPECT_THAT(ruins.Enhancements, testing::Each(testing::Field(&ProvinceEnhancement::Level, 0)));
  EXPECT_EQ(ruins.GetResource(ResourceKind::Industry).Amount, 0);
  EXPECT_EQ(ruins.GetResource(ResourceKind::Material).ProductionPerRound, 0);
  // Nothing is left of the 1000 set above; the province is back to the amount of a single rate.
  EXPECT_EQ(ruins.GetResource(ResourceKind::Manpower).Amount, game.Data.Settings.ManpowerRatePerProvince);
  game.Play(2);
  EXPECT_EQ(ruins.ControlledBy(), &game['A']);
}

}  // namespace
}  // namespace hexfront
