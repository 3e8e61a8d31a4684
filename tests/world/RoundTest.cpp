/*
 * Plays whole rounds on tiny maps and checks what a round does to nations, marching corps and the
 * player's messages. In a map string each letter is a province of that nation and ~ is sea. The
 * tests set up orders, contracts or messages first, since these take effect when Play runs the
 * round; what the player is told is then read from the recorded news, popups and request popups.
 * Requests that need an answer are kept in the player's request list between rounds.
 */
#include <gmock/gmock.h>

#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/ContractNonAggression.h"
#include "rules/diplomacy/PeaceTerms.h"
#include "support/TestWorld.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum ContractKind;

// Takes the name from the shipped data, so the expected texts follow a renamed contract.
std::string NameOf(ContractKind kind) {
  return ShippedData().Template(kind).ContractName;
}

// The contract's name stands twice, as the title before the colon and again at the end of the
// text.
std::string Popup(ContractKind kind, const std::string& text) {
  return NameOf(kind) + ": " + text + NameOf(kind);
}

TEST(Round, EveryTwentiethIsDueForAnAutosave) {
  TestWorld game({"A"});
  std::vector<int> due;
  // Playing is the loop's step, so round 0 is looked at as well, and it is not due although it
  // divides by twenty.
  for (; game->Round <= 41; game.Play()) {
    if (game->IsAutosaveDue()) due.push_back(game->Round);
  }
  EXPECT_THAT(due, ElementsAre(20, 40));
}

TEST(Round, ANationEndsWhenItOwnsNothingAndTheLastOneWins) {
  TestWorld game({"ABC"});
  game.PlayAs('A');
  // B loses control of its province but still owns it, while C loses ownership. After the round
  // only C is gone.
  game->SetProvinceController(game.At(1), &game['A']);
  game->SetProvinceOwner(game.At(2), &game['A']);
  EXPECT_EQ(game.Play(), RoundOutcome::GameGoesOn);
  EXPECT_THAT(game->Nations(), ElementsAre(&game['A'], &game['B'])) << "being occupied is not the end";

  game->SetProvinceOwner(game.At(1), &game['A']);
  EXPECT_EQ(game.Play(), RoundOutcome::PlayerWon);
  // The first round raised the counter to 1. The round that decides the game does not raise it,
  // and the same holds for a defeat.
  EXPECT_EQ(game->Round, 1);
}

TEST(Round, ThePlayersNationIsNotSpared) {
  TestWorld game({"AB"});
  game.PlayAs('A');
  game->SetProvinceOwner(game.At(0), &game['B']);
  EXPECT_EQ(game.Play(), RoundOutcome::PlayerLost);
  EXPECT_FALSE(game['A'].IsLiving());
  EXPECT_EQ(game->Round, 0);
}

TEST(Round, EnemiesThatMarchAtEachOtherMeet) {
  TestWorld game({"AB"});
  game.Sign(War, 'A', 'B');
  Corps& first = game.AddCorps('A', game.At(0));
  Corps& second = game.AddCorps('B', game.At(1));
  first.MoveTo(game.At(1));
  second.MoveTo(game.At(0));
  game.Play();

  // They do not swap places: the second corps stays and loses its order, and the first attacks it.
  EXPECT_EQ(&second.GetPlace(), &game.At(1));
  EXPECT_FALSE(second.HasMoveOrder());
  EXPECT_TRUE(first.IsInBattleAttacker());
}

// B's fleet attacks A's coast; a corps of C, to which B has only offered war, puts to sea into the fleet's
// province. The fleet's march on the coast is halted, but it is no order of B's: the landing goes on.
TEST(Round, TheRoundsHaltOfAFleetAttackingACoastEndsNoLanding) {
  TestWorld game({"A~BC"});
  game.Sign(War, 'B', 'A');
  Corps& fleet = game.AddCorps('B', game.At(1));
  fleet.MoveTo(game.At(0));
  game.AddCorps('A', game.At(0));
  game.Play();
  ASSERT_TRUE(fleet.IsInBattleAttacker());

  // War is sent but not yet received, so the two are not at war by contract when the corps puts to
  // sea.
  game['B'].Diplomacy.Send(War, game['C']);
  Corps& sailor = game.AddCorps('C', game.At(0));
  sailor.MoveTo(game.At(1));
  game.Play();
  // The old place shows that the corps has really left the coast, so the landing was carried out.
  ASSERT_EQ(sailor.OldPlace, &game.At(0));
  EXPECT_FALSE(fleet.HasMoveOrder());
  EXPECT_TRUE(fleet.IsInBattleAttacker());
  // The attack on the coast is the one battle. Fleet and sailor share a province without starting
  // another.
  EXPECT_THAT(game->Military().Battles(), SizeIs(1));
}

TEST(Round, NoCorpsMarchesIntoAProvinceThatItsSideHasAbandoned) {
  TestWorld game({"AA"});
  Corps& relief = game.AddCorps('A', game.At(0));
  // The only corps there has surrendered, which makes the province count as abandoned by its own
  // side.
  game.AddCorps('A', game.At(1)).Surrendered = true;
  relief.MoveTo(game.At(1));
  game.Play();

  EXPECT_EQ(&relief.GetPlace(), &game.At(0));
  EXPECT_FALSE(relief.HasMoveOrder());
}

TEST(RoundSummary, HidesOnlyMarkedMessagesThatNameThePlayer) {
  TestWorld game({"AB"});
  Nation* played = &game.PlayAs('A');
  // One finished division waiting to be placed adds the second line of news.
  played->Production.PlacableDivisions.push_back(
      played->Production.BuildableDivisions[0]->GetDivision()->Clone());
  // Three cases: marked and naming the player is hidden, marked and naming only B is news, and
  // unmarked becomes a popup even though it names the player.
  game->CreateInfoMessage("hidden", true, true, {&game['B'], played});
  game->CreateInfoMessage("news", true, true, {&game['B']});
  game->CreateInfoMessage("popup", false, false, {played});
  game.Play();

  EXPECT_THAT(game.Interface.News, ElementsAre("news", "We have 1 divisions that can be placed."));
  EXPECT_THAT(game.Interface.Popups, ElementsAre("Information: popup"));
  EXPECT_THAT(game->InfoMessages, IsEmpty());
}

TEST(RoundSummary, TellsEachDiplomaticEventOnceAndEmptiesTheInbox) {
  TestWorld game({"ABCDEF"});
  Nation& played = game.PlayAs('A');
  // The alliance gives two events, B's acceptance of our offer and then its cancellation, and both
  // are expected below.
  game['B'].Diplomacy.Cancel(game.Sign(Alliance, 'A', 'B'));
  game['C'].Diplomacy.Refuse(*played.Diplomacy.Send(NonAggression, game['C']));
  game['D'].Diplomacy.Cancel(game.Sign(NonAggression, 'D', 'A'));
  game['E'].Diplomacy.Send(War, played);
  game['F'].Diplomacy.Send(Warning, played);
  played.Diplomacy.Send(Gift, game['F']);
  // Three rounds, so that a message which stayed in the inbox would be told again. The popups do
  // not come in the order in which the events were made here.
  game.Play(3);

  EXPECT_THAT(game.Interface.Popups,
              ElementsAre(Popup(Alliance, "They have accepted our diplomatic offer:\n"),
                          NameOf(War) + ": The nation above has declared war on us!",
                          Popup(NonAggression, "They refused our diplomatic offer:\n"),
                          Popup(Alliance, "They canceled the following contract: ")));
  EXPECT_THAT(game.Interface.News, ElementsAre("A nation (right) sent us a contract:\n" + NameOf(Warning)));
  EXPECT_THAT(played.Diplomacy.IncomingMessages(), IsEmpty());
}

TEST(RoundSummary, ARequestWaitsOneTurnUnlessItIsAcceptedAutomatically) {
  TestWorld game({"ABC"});
  Nation& played = game.PlayAs('A');
  // Automatic acceptance is set for one nation and one kind of contract, so the same offer from C
  // still has to wait.
  game->Player().AddContractToAutoAccept(game['B'], NameOf(NonAggression));
  game['B'].Diplomacy.Send(NonAggression, played);
  const auto waiting = game['C'].Diplomacy.Send(NonAggression, played);
  game.Play();
  EXPECT_TRUE(played.Diplomacy.HasActive<ContractNonAggression>(played, game['B']));
  EXPECT_THAT(game->Player().Requests.GetShownRequests(), ElementsAre(waiting));

  game.Play();
  EXPECT_THAT(game->Player().Requests.GetShownRequests(), IsEmpty());
  // Left unanswered for a turn, the request is refused on the player's behalf, and C finds the
  // refusal in its inbox.
  ASSERT_THAT(game['C'].Diplomacy.IncomingMessages(), SizeIs(1));
  EXPECT_TRUE(game['C'].Diplomacy.IncomingMessages()[0]->Declined());
}

TEST(RoundSummary, AcceptingOneAllianceLeavesNoRequestForItsRival) {
  TestWorld game({"ABC"});
  Nation& played = game.PlayAs('A');
  for (const char suitor : {'B', 'C'}) {
    game->Player().AddContractToAutoAccept(game[suitor], NameOf(Alliance));
    game[suitor].Diplomacy.Send(Alliance, played);
  }
  game.Play();
  // Both offers would be accepted automatically, but a nation takes one alliance. The other offer
  // is not left behind as a request.
  EXPECT_EQ(played.Diplomacy.CountActiveContracts<ContractAlliance>(), 1);
  EXPECT_THAT(game->Player().Requests.GetShownRequests(), IsEmpty());
}

TEST(RoundSummary, RequestsThatCanNoLongerBeTakenUpAreRefused) {
  TestWorld game({"ABCDE"});
  Nation& played = game.PlayAs('A');
  RequestList& requests = game->Player().Requests;
  const auto alliance = game['B'].Diplomacy.Send(Alliance, played);
  const auto pactWithEnemy = game['C'].Diplomacy.Send(NonAggression, played);
  const auto pactWithTarget = game['D'].Diplomacy.Send(NonAggression, played);
  const auto pact = game['E'].Diplomacy.Send(NonAggression, played);
  // Entered by hand, without a round that would settle them. The first clearing finds no obstacle
  // and keeps all four.
  for (const auto& offer : {alliance, pactWithEnemy, pactWithTarget, pact}) requests.CreateEntry(offer);
  requests.ClearObsolete();
  EXPECT_THAT(requests.GetShownRequests(), SizeIs(4));

  // The alliance with E rules out the one with B, and the war with C rules out that pact. For D a
  // declaration that is merely sent is enough. E's own pact stays open.
  game.Sign(Alliance, 'A', 'E');
  game.Sign(War, 'C', 'A');
  played.Diplomacy.Send(War, game['D']);
  requests.ClearObsolete();
  EXPECT_THAT(requests.GetShownRequests(), ElementsAre(pact));
  // Requests taken off the list are answered, so their senders are not kept waiting.
  for (const auto& offer : {alliance, pactWithEnemy, pactWithTarget}) EXPECT_FALSE(offer->AwaitsAnswer());

  // A request whose contract is gone is forgotten.
  pact->RelatedContract->Destroy();
  requests.ClearObsolete();
  EXPECT_THAT(requests.GetShownRequests(), IsEmpty());
}

TEST(RoundSummary, PeaceIsNeverAutomaticAndCannotWaitWhenThePlayerIsOverrun) {
  for (const bool overrun : {false, true}) {
    TestWorld game({"AB"});
    Nation& played = game.PlayAs('A');
    game->Player().AddContractToAutoAccept(game['B'], NameOf(Peace));
    game.Sign(War, 'B', 'A');
    // Takes the player's single province. The peace offer then opens as a popup in the same round
    // instead of joining the list, and in neither case does the automatic acceptance apply.
    if (overrun) game->SetProvinceController(game.At(0), &game['B']);
    game['B'].Diplomacy.Send(PeaceTerms{}, played);
    game.Play();
    EXPECT_THAT(game.Interface.RequestPopups, SizeIs(overrun ? 1 : 0));
    EXPECT_THAT(game->Player().Requests.GetShownRequests(), SizeIs(overrun ? 0 : 1));
  }
}

}  // namespace
}  // namespace hexfront
