/*
 * Checks how much organisation one strike costs, and which battles arise, grow and end when corps
 * meet in a province. The damage tests script the random numbers and call the battle directly, so
 * each result can be worked out by hand. The Meeting tests place corps as if they had just
 * marched, run one check of the military rules and then look at who attacks, who defends and who
 * was sent back.
 */
#include <gmock/gmock.h>

#include "rules/military/Battle.h"
#include "support/TestArmies.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

// One division of A attacks one of B, with attack 10 against a static defence of 4.
struct Duel {
  explicit Duel(const char* strikerKind, const char* targetKind)
      : Attacker(Game.AddCorps('A', Game.At(0), 1, strikerKind)),
        Defender(Game.AddCorps('B', Game.At(1), 1, targetKind)) {
    SetSupplyRatios(Game['A'], 1, 1);
    SetSupplyRatios(Game['B'], 1, 1);
  }

  float Strike(Corps& sender, const Division& hit) {
    // A strike takes three random numbers, and the third is the luck. The two zeros before it have
    // nothing to decide here, as there is one corps with one division to hit.
    Game->Random().Script({0, 0, Luck});
    Fight.DoAction(sender);
    // Both kinds of division start with 40 organisation, so what is missing from 40 is the damage.
    // It is right for the first strike on a division only.
    return 40 - hit.Organisation;
  }

  // Members are initialised in the order they are declared, so the world must stay first, then the
  // two corps, then the divisions and the battle that are reached through them.
  TestWorld Game{{"ABA"}, ArmyData()};
  Corps& Attacker;
  Corps& Defender;
  Division& Striker = *Attacker.Divisions[0];
  Division& Target = *Defender.Divisions[0];
  Battle& Fight = StartBattle(Attacker, Defender);
  float Luck = 0.5f;
};

TEST(Damage, FollowsTheFormula) {
  struct Case {
    const char* Name;
    float Damage;
    // Runs when the battle has already begun but before the strike, so a case can change the
    // divisions, the ground or the luck. The default leaves everything as it is.
    void (*Arrange)(Duel&) = [](Duel&) {};
    const char* StrikerKind = "Rifles";
    const char* TargetKind = "Rifles";
  };
  // Plain is 10 - 4 = 6. Luck from 0 to 1 moves the attack from 7.5 to 12.5, hence 3.5 and 8.5.
  // Defensive research and ground scale the result by 2 minus their factor: 1.25 gives 6 * 0.75 =
  // 4.5, 1.5 gives 3 and 0 gives 12. A fortress of level 2 multiplies by 0.66 twice, a landing by
  // 0.1. Supplies scale it as well, but a surplus counts as 1, and Rifles fight on without oil.
  const Case cases[] = {
      {"plain", 6},
      {"best luck", 8.5f, [](Duel& d) { d.Luck = 1; }},
      {"worst luck", 3.5f, [](Duel& d) { d.Luck = 0; }},
      {.Name = "hard target", .Damage = 16, .TargetKind = "Tanks"},
      {"offensive research", 11, [](Duel& d) { d.Game['A'].Research.OffensiveFactor = 1.5f; }},
      {"defensive research", 4.5f, [](Duel& d) { d.Game['B'].Research.DefensiveFactor = 1.25f; }},
      {"a tenth gets through", 1, [](Duel& d) { d.Target.StaticDefense = 10; }},
      {"defence to spare", 0.970225f, [](Duel& d) { d.Target.StaticDefense = 12; }},
      {"research multiplies what is to spare", 0.955672f,
       [](Duel& d) {
         // Once the defence matches the attack, a tenth of the attack still lands, here 1. Each
         // point beyond that multiplies it by 0.985: two points give 0.970225, and research of 1.5
         // turns them into three, 0.955672.
         d.Target.StaticDefense = 12;
         d.Game['B'].Research.DefensiveFactor = 1.5f;
       }},
      {"unarmed", 0.01f,
       [](Duel& d) {
         // With no attack there is no tenth to fall back on either, and a floor of 0.01 remains.
         d.Striker.SoftAttack = d.Target.StaticDefense = 0.0f;
         d.Game['A'].Research.OffensiveFactor = 0;
       }},
      {"good ground", 3, [](Duel& d) { d.Target.BonusDefPlane = 1.5f; }},
      {"bad ground", 12,
       [](Duel& d) {
         d.Game.At(1).SetTerrain(TerrainKind::Desert);
         d.Target.BonusDefDesert = 0;
       }},
      {"fortress", 6 * 0.4356f,
       [](Duel& d) { d.Game.At(1).GetEnhancement(EnhancementKind::Fortress).Level = 2; }},
      {"landing", 0.6f, [](Duel& d) { d.Game.At(0).SetTerrain(TerrainKind::Water); }},
      {"three corps from two sides", 7.5f,
       [](Duel& d) {
         d.Fight.LetJoinAsAttacker(d.Game.AddCorps('A', d.Game.At(0)));
         StartBattle(d.Game.AddCorps('A', d.Game.At(2)), d.Defender);
       }},
      {"no supplies", 0, [](Duel& d) { SetSupplyRatios(d.Game['A'], 0, 1); }},
      {"half supplies, no oil needed", 3, [](Duel& d) { SetSupplyRatios(d.Game['A'], 0.5f, 0); }},
      {"surplus supplies, half oil", 3, [](Duel& d) { SetSupplyRatios(d.Game['A'], 3, 0.5f); }, "Tanks"},
      {"overkill", 40, [](Duel& d) { d.Striker.SoftAttack = 100; }},
  };
  for (const Case& test : cases) {
    Duel duel(test.StrikerKind, test.TargetKind);
    test.Arrange(duel);
    EXPECT_NEAR(duel.Strike(duel.Attacker, duel.Target), test.Damage, 1e-4) << test.Name;
  }
}

// The defender strikes back here. Only the mobile defence of 3 is subtracted, 10 - 3 = 7, and
// neither the ground nor the fortress under the attacker lessens the blow.
TEST(Damage, AnAttackerHasOnlyItsMobileDefence) {
  Duel duel("Rifles", "Rifles");
  duel.Striker.BonusDefPlane = 1.5f;
  duel.Game.At(0).GetEnhancement(EnhancementKind::Fortress).Level = 1;
  EXPECT_EQ(duel.Strike(duel.Defender, duel.Striker), 7);
}

// Three of four attackers can strike, but only two divisions on the other side have any
// organisation, 1 each, which one hit uses up. Two strikes at three random numbers each make 6, so
// the third striker must draw none.
TEST(Damage, OnlyDivisionsWithOrganisationStrikeAndAreStruck) {
  TestWorld game({"AB"}, ArmyData());
  SetSupplyRatios(game['A'], 1, 1);
  Corps& attacker = game.AddCorps('A', game.At(0), 4);
  Corps& defender = WithOrg(game.AddCorps('B', game.At(1), 3), 1);
  attacker.Divisions[0]->Organisation = defender.Divisions[0]->Organisation = 0;
  Battle& battle = StartBattle(attacker, WithOrg(game.AddCorps('B', game.At(1)), 0));
  battle.LetJoinAsDefender(defender);

  const auto drawsBefore = game->Random().DrawsTaken();
  battle.DoAction(attacker);
  EXPECT_EQ(defender.GetOrg(), 0);
  EXPECT_EQ(game->Random().DrawsTaken() - drawsBefore, 2u * 3) << "the last striker finds no target";
}

// A corps counts as a newcomer through OldPlace, which is also where it is put back when it has to
// attack; one added without it was there already. OpenBattles does more than count: it runs the
// check, which moves corps and opens battles, so a test calls it once, after all corps are placed.
class Meeting : public testing::Test {
protected:
  // A corps that has just marched from one province into another.
  Corps& Arrive(char owner, Province& from, Province& to) {
    Corps& corps = game.AddCorps(owner, to);
    corps.OldPlace = &from;
    return corps;
  }
  const Battle& BattleNumber(int number) const { return *game->Military().Battles().at(number); }
  std::size_t OpenBattles() const {
    game->Military().CheckForNewBattles();
    return game->Military().Battles().size();
  }

  // The second index counts rows from the south, so the first string is the southern edge. The
  // field belongs to B, west and south to A, east to C, and the third row is water.
  TestWorld game{{"AABD", "ABCD", "~~~D"}, ArmyData()};
  Province& field = game.At(1, 1);
  Province& west = game.At(0, 1);
  Province& south = game.At(1, 0);
  Province& east = game.At(2, 1);
};

// Two origins against two defending nations make four battles: attackers from the same province
// share one, and the holder's battles come before the ally's. D has no part in the war and is sent
// back to where it came from.
TEST_F(Meeting, AttackersFightFromWhereTheyCameAndAlliesStandByTheHolder) {
  game.Sign(ContractKind::Alliance, 'B', 'C');
  game.Sign(ContractKind::War, 'A', 'B');
  Corps& holder = game.AddCorps('B', field);
  Corps& ally = Arrive('C', east, field);
  Corps& passerBy = Arrive('D', east, field);
  Corps& first = Arrive('A', west, field);
  Corps& second = Arrive('A', south, field);
  Corps& third = Arrive('A', west, field);

  ASSERT_EQ(OpenBattles(), 4u);
  EXPECT_THAT(field.GetCorps(), ElementsAre(&holder, &ally));
  EXPECT_EQ(&passerBy.GetPlace(), &east);
  EXPECT_THAT(BattleNumber(0).Attackers(), ElementsAre(&first, &third));
  EXPECT_THAT(BattleNumber(1).Attackers(), ElementsAre(&second));
  EXPECT_THAT(BattleNumber(1).Defenders(), ElementsAre(&holder));
  EXPECT_THAT(BattleNumber(2).Defenders(), ElementsAre(&ally));

  // A corps that turns up later joins one battle, not each battle that its nation defends in the
  // province.
  Corps& relief = game.AddCorps('B', field);
  Corps& beaten = game.AddCorps('B', field);
  beaten.Surrendered = true;
  game->Military().CheckForJoiningBattles();
  EXPECT_THAT(relief.InBattles, ElementsAre(&BattleNumber(0)));
  EXPECT_FALSE(beaten.IsInBattle()) << "a surrendered corps joins no battle";
}

TEST_F(Meeting, NationsAtPeaceShareAProvince) {
  game.AddCorps('B', field);
  Arrive('A', west, field);
  EXPECT_EQ(OpenBattles(), 0u);
  EXPECT_EQ(field.CountCorps(), 2);
}

// In the field B is the owner and holds without a lot. At(2, 0) also belongs to B, but A and C
// meet there, so the single scripted number decides for C. That province comes first in the order
// of battles.
TEST_F(Meeting, AmongNewcomersTheOwnerHoldsElseALotDecides) {
  game.Sign(ContractKind::War, 'A', 'B');
  game.Sign(ContractKind::War, 'A', 'C');
  Arrive('A', west, field);
  Corps& owner = Arrive('B', game.At(2, 0), field);
  Arrive('A', south, game.At(2, 0));
  Corps& lucky = Arrive('C', east, game.At(2, 0));
  game->Random().Script({1});

  ASSERT_EQ(OpenBattles(), 2u);
  EXPECT_THAT(BattleNumber(0).Defenders(), ElementsAre(&lucky));
  EXPECT_THAT(BattleNumber(1).Defenders(), ElementsAre(&owner));
}

// A has taken B's province, and both march into it at once.
TEST_F(Meeting, AmongNewcomersTheOwnerHoldsBeforeTheOccupier) {
  game.Sign(ContractKind::War, 'A', 'B');
  // Owner and controller now differ, which is what lets the test tell which of the two counts.
  game->SetProvinceController(field, &game['A']);
  Corps& occupier = Arrive('A', west, field);
  Corps& owner = Arrive('B', east, field);

  ASSERT_EQ(OpenBattles(), 1u);
  EXPECT_THAT(BattleNumber(0).Defenders(), ElementsAre(&owner));
  EXPECT_THAT(BattleNumber(0).Attackers(), ElementsAre(&occupier));
  EXPECT_EQ(&occupier.GetPlace(), &west);
}

// The follower finds nobody in the south until the attacker is put back there, so the check must
// also catch a meeting that it causes itself. The attacker then attacks the field and defends the
// south at once.
TEST_F(Meeting, AnAttackerPutBackMeetsThoseWhoFollowedIt) {
  game.Sign(ContractKind::War, 'A', 'B');
  game.AddCorps('B', field);
  Corps& attacker = Arrive('A', south, field);
  Corps& follower = Arrive('B', game.At(2, 0), south);
  ASSERT_EQ(OpenBattles(), 2u);
  EXPECT_TRUE(attacker.IsInBattleAttacker() && attacker.IsInBattleDefender());
  EXPECT_EQ(&follower.GetPlace(), &game.At(2, 0));
}

// Having no OldPlace, the earlier corps cannot be put back and stays beside the enemy. Its path is
// marked as outdated all the same, like that of the newcomer.
TEST_F(Meeting, TheAttackersWhoWereThereAlreadyStayButLoseTheirPath) {
  game.Sign(ContractKind::War, 'A', 'B');
  game.AddCorps('B', field);
  Corps& already = game.AddCorps('A', field);
  Corps& newcomer = Arrive('A', west, field);
  ASSERT_FALSE(already.WorldIsDirty());
  OpenBattles();
  EXPECT_EQ(&newcomer.GetPlace(), &west);
  EXPECT_EQ(&already.GetPlace(), &field);
  EXPECT_TRUE(already.WorldIsDirty() && newcomer.WorldIsDirty());
}

TEST_F(Meeting, SurrenderedHoldersAndBystandersWithNowhereToGoAreDestroyed) {
  game.Sign(ContractKind::War, 'A', 'B');
  game.Sign(ContractKind::War, 'C', 'B');
  // Without an owner and a controller, this neighbour no longer offers B a way out. The two corps
  // left at the end are the newcomers, who are no longer in the field either.
  game->SetProvinceOwner(game.At(2, 0), nullptr);
  game->SetProvinceController(game.At(2, 0), nullptr);
  game.AddCorps('B', field).Surrendered = true;
  game.AddCorps('D', field);
  Arrive('A', west, field);
  Arrive('C', east, field);
  EXPECT_EQ(OpenBattles(), 0u);
  EXPECT_EQ(field.CountCorps(), 0);
  EXPECT_EQ(game->CorpsList().size(), 2u);
}

// The first attacker has no organisation, and the second stands in a province that does not touch
// the field. Being spent costs an attacker its order but does not make it surrender.
TEST_F(Meeting, ABattleEndsWhenItsAttackerIsSpentOrOutOfReach) {
  Corps& holder = game.AddCorps('B', field);
  Corps& spent = WithOrg(game.AddCorps('A', west), 0);
  spent.MoveTo(field);
  StartBattle(spent, holder);
  StartBattle(game.AddCorps('A', game.At(0, 0)), holder);
  Battle& lasting = StartBattle(game.AddCorps('A', south), holder);

  game->Military().CheckForRetreats();
  game->Military().DeleteObsoleteBattles();
  EXPECT_FALSE(spent.HasMoveOrder() || spent.Surrendered);
  EXPECT_THAT(holder.InBattles, ElementsAre(&lasting));
  EXPECT_EQ(game->Military().Battles().size(), 1u);
}

// Only the newcomers at war with each other draw lots. The neutral fleet stays, and so does the
// waiting one, although it is at war with the winner: no battle is opened at sea.
TEST_F(Meeting, OfTwoFleetsThatEnterOneWaterALotTurnsOneBack) {
  game.Sign(ContractKind::War, 'A', 'B');
  Corps& unlucky = Arrive('A', game.At(0, 2), game.At(1, 2));
  Corps& lucky = Arrive('B', game.At(2, 2), game.At(1, 2));
  Corps& neutral = Arrive('C', game.At(2, 2), game.At(1, 2));
  Corps& waiting = game.AddCorps('A', game.At(1, 2));
  game->Random().Script({0.5f});
  game->Military().CheckForSeaBlockades();
  EXPECT_THAT(game.At(1, 2).GetCorps(), ElementsAre(&lucky, &neutral, &waiting));
  EXPECT_EQ(&unlucky.GetPlace(), &game.At(0, 2));
  EXPECT_FALSE(waiting.WorldIsDirty()) << "a fleet that was there already keeps its path";
}

}  // namespace
}  // namespace hexfront
