/*
 * Checks what a peace costs, how it is worded and how it redraws the map. MakePeace sends the
 * terms from A to B and has B accept, so most of a test's work is preparing who owns, occupies and
 * fights over which province. The maps are compared as letters: a capital is the owner in full
 * control, and a small letter marks land that its owner does not control. A peace settles
 * everything at the moment of acceptance, while deleting an annexed nation and winning the game
 * come with the round.
 */
#include <gmock/gmock.h>

#include "rules/diplomacy/ContractPeace.h"
#include "support/DiplomacyWorld.h"
#include "world/InfoMessage.h"

namespace hexfront {
namespace {

using enum ContractKind;

// A dictates the terms to B, who accepts.
ContractPeace& MakePeace(DiplomacyWorld& game, const PeaceTerms& terms) {
  const auto offer = game.Of('A').Send(terms, game['B']);
  game.Of('B').Accept(*offer);
  return static_cast<ContractPeace&>(*offer->RelatedContract);
}

TEST(PeaceTerms, AreCompletedWhenSentAndHaveTheirWorthAndWording) {
  struct Case {
    PeaceTerms Terms;
    int Worth;
    const char* Conditions;
    float Aggro;
  };
  // B has eight provinces, so two are worth 25, and with 10 for the resources that makes 35. A
  // share of 12.5% counts as 12 but is written as 13%. The aggro is one for each claimed province
  // and twice the share: 2 + 0.2 = 2.2. Claiming all eight becomes an annexation.
  const Case cases[]{{{}, 0, "No conditions", 0},
                     {{.TakeResourcesPercent = 0.1f, .ClaimedProvinces = 2},
                      35,
                      "2 of our provinces, 10% of our resources",
                      2.2f},
                     {{.TakeResourcesPercent = 0.125f}, 12, "13% of our resources", 0.25f},
                     {{.ClaimedProvinces = 8}, 100, "Annexation", 8},
                     {{.Annexation = true, .TakeResourcesPercent = 0.5f}, 100, "Annexation", 1}};
  for (const Case& test : cases) {
    DiplomacyWorld game({"ABBBBBBBB"});
    const auto offer = game.Of('A').Send(test.Terms, game['B']);
    const auto& peace = static_cast<const ContractPeace&>(*offer->RelatedContract);
    EXPECT_EQ(peace.GetWarpointsValue(game['B']), test.Worth);
    EXPECT_EQ(peace.GetConditions(), test.Conditions);
    EXPECT_FLOAT_EQ(peace.AggroForSender, test.Aggro);
    // Terms worth the full 100 cannot be declined.
    EXPECT_EQ(offer->NotDeniable(), test.Worth == 100);
  }
}

TEST(ContractPeace, IsAnnouncedToThirdNationsInTheirOwnWords) {
  DiplomacyWorld game({"AABBBC"});
  game.Sign(War, 'A', 'B');
  game.PlayAs('C');
  MakePeace(game, {.TakeResourcesPercent = 0.25f, .ClaimedProvinces = 1});
  ASSERT_FALSE(game->InfoMessages.empty());
  const InfoMessage& news = game->InfoMessages.back();
  EXPECT_EQ(news.Content,
            "A nation (left) accepted a peace offer from its former enemy (right) under the following "
            "conditions:\n1 of its provinces, 25% of its resources.");
  EXPECT_TRUE(news.HideIfPlayerIsRelated);
  // The nation that accepted comes first, to match the left and right of the text.
  EXPECT_EQ(Letters(news.RelatedNations), "BA");
}

TEST(ContractPeace, AWhitePeaceForgivesOnlyTheSideThatBeganTheWar) {
  DiplomacyWorld game({"AB"});
  game.Sign(War, 'B', 'A');
  // Both start from 14, so the 10 taken off B, which began the war, cannot be mistaken for a
  // change to both.
  game.Of('A').Aggressiveness = game.Of('B').Aggressiveness = 14;
  MakePeace(game, {});
  EXPECT_EQ(game.Of('A').Aggressiveness, 14);
  EXPECT_EQ(game.Of('B').Aggressiveness, 4);
}

TEST(ContractPeace, CedesOccupiedLandAtTheBorderAndUndoesTheRestOfTheWar) {
  DiplomacyWorld game({"AAABBBBBB"});
  game.Sign(War, 'A', 'B');
  game.Play();
  game.At(8).GetResource(ResourceKind::Oil).Amount = 40;
  // Two claims cover provinces 3 and 4 next to A's land. The occupied province 5 goes back to B,
  // and province 0 goes back to A.
  game.Occupy('A', {3, 4, 5});
  game.Occupy('B', {0});
  const Corps& invader = game.AddCorps('A', game.At(5));
  const Corps& raider = game.AddCorps('B', game.At(0));
  Corps& defender = game.AddCorps('B', game.At(6));
  Battle& battle = game->Military().CreateBattle();
  // The invader is held as const, so the battle takes it from its province, where it is the only
  // corps.
  battle.LetJoinAsAttacker(*game.At(5).GetCorps()[0]);
  battle.LetJoinAsDefender(defender);
  game['B'].UpdateNationalResources();

  MakePeace(game, {.TakeResourcesPercent = 0.25f, .ClaimedProvinces = 2});
  EXPECT_EQ(game.Owners(), "AAAAABBBB");
  EXPECT_FALSE(game.Share(War, 'A', 'B'));
  EXPECT_FALSE(invader.IsInBattle() || defender.IsInBattle());
  EXPECT_EQ(&invader.GetPlace(), &game.At(2));
  EXPECT_EQ(&raider.GetPlace(), &game.At(6));
  EXPECT_EQ(invader.GetOrg() + raider.GetOrg(), 0);
  // A quarter of B's 40 Oil is 10, which leaves 30.
  EXPECT_FLOAT_EQ(game['A'].ResourceOil.Amount, 10);
  EXPECT_FLOAT_EQ(game['B'].ResourceOil.Amount, 30);
  game.SaveAndReload();
  game.Play();
  EXPECT_EQ(game.Owners(), "AAAAABBBB");
}

// Were the loser's own offer of terms still open, the winner could settle the same war a second time.
TEST(ContractPeace, SettlesAWarOnlyOnceSoAnOfferThatCrossedItIsRefused) {
  DiplomacyWorld game({"AAABBB"});
  game.Sign(War, 'A', 'B');
  const auto crossed = game.Of('B').Send(PeaceTerms{.ClaimedProvinces = 1}, game['A']);
  MakePeace(game, {.ClaimedProvinces = 1});
  EXPECT_FALSE(crossed->AwaitsAnswer());
  // The withdrawn offer is accepted all the same, and the map must still show just the one ceded
  // province.
  game.Of('A').Accept(*crossed);
  EXPECT_EQ(game.Owners(), "AAAABB");
}

TEST(ContractPeace, PrefersOccupiedLandThenTheMostEnclosedThenAReachableCoast) {
  // Nothing is occupied here, so the middle province goes, which has the most of A's land around
  // it.
  DiplomacyWorld enclosed({"BAB", "BBA", "BAA"});
  MakePeace(enclosed, {.ClaimedProvinces = 1});
  EXPECT_EQ(enclosed.Owners(), "BAB/BAA/BAA");

  DiplomacyWorld occupied({"BAB", "BBA", "BAA"});
  occupied.Occupy('A', {0});
  MakePeace(occupied, {.ClaimedProvinces = 1});
  EXPECT_EQ(occupied.Owners(), "AAB/BBA/BAA");

  DiplomacyWorld overseas({"A~BBBB~"});
  // Province 4 is occupied but has no link to A's land. The two claims therefore begin at province
  // 2, on the coast that A can reach, and go on to 3.
  overseas.Occupy('A', {4});
  MakePeace(overseas, {.ClaimedProvinces = 2});
  EXPECT_EQ(overseas.Owners(), "A~AABB~");
}

TEST(ContractPeace, AnAnnexationLeavesWhatAThirdNationHolds) {
  DiplomacyWorld game({"ABBBC"});
  game['B'].ResourceMoney.Amount = 50;
  game.Occupy('C', {2, 3});
  MakePeace(game, {.Annexation = true});
  // A gets province 1 alone. B still owns the two that C holds, so it lives on and keeps its
  // money.
  EXPECT_EQ(game.Owners(), "AAbbC");
  EXPECT_EQ(game['B'].ResourceMoney.Amount, 50);
}

// The annexer's round comes before its victim's in one game and after it in the other.
TEST(ContractPeace, AMarchAndAnAnnexationDeleteTheLastRivalAndWinTheGame) {
  for (const bool annexerFirst : {true, false}) {
    DiplomacyWorld game({annexerFirst ? "ABB" : "BBA"});
    const int start = annexerFirst ? 0 : 2;
    game.PlayAs('A');
    game.Send(War, 'A', 'B');
    // The march goes from one end of the row to the other, 0 to 2 or 2 to 0, and takes both of B's
    // provinces on its way.
    game.AddCorps('A', game.At(start)).MoveTo(game.At(2 - start));
    game.Play();
    game.SaveAndReload();
    game.Play();
    ASSERT_EQ(game.Owners(), annexerFirst ? "Abb" : "bbA");

    game['B'].ResourceMoney.Amount = 1000;
    game.Of('A').Send(PeaceTerms{.Annexation = true}, game['B']);
    // The annexation needs no acceptance: the round carries it out, deletes B and reports the
    // victory in one go.
    EXPECT_EQ(game.Play(), RoundOutcome::PlayerWon);
    EXPECT_EQ(game.Owners(), "AAA");
    EXPECT_EQ(Letters(game->DeletedNations()), "B");
    EXPECT_GE(game['A'].ResourceMoney.Amount, 1000);
    EXPECT_FALSE(game.Of('A').HasActive(War));
  }
}

}  // namespace
}  // namespace hexfront
