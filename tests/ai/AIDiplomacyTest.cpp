/*
 * Checks which contracts the computer player offers, accepts and leaves, and how its SendQueue
 * picks and orders letters. Tests set up a small world from a row of letters, one letter for each
 * province and its nation, then script the random draws so that a decision falls on a known side
 * of its limit. Act runs a nation's own round and Accepts has it answer a request. Tables of cases
 * vary the circumstances, and the trace names the index of the case that fails.
 */
#include <initializer_list>
#include <limits>
#include <utility>

#include <gmock/gmock.h>

#include "ai/AIDiplomacy.h"
#include "ai/AIMain.h"
#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/ContractPeace.h"
#include "support/DiplomacyWorld.h"

namespace hexfront {
namespace {

using enum ContractKind;
using enum GlobalAim;
using testing::ElementsAre;
using testing::IsEmpty;

// Lets A take its diplomatic round with every draw the same, and gives the requests that it sends.
std::vector<Diplomacy::Message> Act(DiplomacyWorld& game, float draw) {
  // Older letters are dropped first, so that the result holds just what this round sends.
  game.Of('A').DropOutgoingIf([](const DiplomaticMessage&) { return true; });
  // A fresh generator also discards draws that an earlier call scripted but did not use.
  game->Random() = Random(1);
  for (int i = 0; i < 100; ++i) game->Random().Script({draw});
  game['A'].AI().Diplomacy().DoNextRound();
  std::vector<Diplomacy::Message> sent = game.Of('A').OutgoingMessages();
  std::erase_if(sent, [](const auto& message) { return !message->IsRequest(); });
  return sent;
}

// Matches the kind of contract and the first letter of the receiver's UID, which is its letter on
// the map.
MATCHER_P2(Offers, kind, receiver, "") {
  return arg->Template->Kind == kind && arg->Receiver->UID()[0] == receiver;
}

// Acceptance is read from the contract itself: the receiver has become a member. The request must
// count as processed either way, so a refusal is told apart from a request that was overlooked.
bool Accepts(DiplomacyWorld& game, const Diplomacy::Message& request, float draw) {
  game->Random().Script({draw, draw, draw});
  request->Receiver->AI().Diplomacy().CheckIncomingContracts();
  EXPECT_TRUE(request->AlreadyProcessed);
  return request->RelatedContract->HasMember(*request->Receiver);
}

TEST(AIDiplomacy, DeclaresWarOnlyWhenCalmStrongEnoughAndSupplied) {
  struct Case {
    float EnemyArmy = 100;
    GlobalAim Character = EconomyPower;
    float Aggressiveness = 0.9f;
    bool Supplied = true;
    bool EnemyHalfOccupied = false;
    bool Declares = false;
  };
  // At a draw of 0.45 the enemy seems to have 98% of its strength.
  const Case cases[]{{.Declares = true},
                     {.EnemyArmy = 110},
                     {.Character = WorldDomination},
                     {.Character = NeutralState},
                     {.Aggressiveness = 1},
                     {.Supplied = false},
                     {.EnemyArmy = 200, .EnemyHalfOccupied = true, .Declares = true}};
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    DiplomacyWorld game({"ABBC"});
    game.AddArmy('A', game.At(0), 100);
    game.AddArmy('B', game.At(1), test.EnemyArmy);
    // B owns provinces 1 and 2, so losing province 2 to C leaves it half occupied.
    if (test.EnemyHalfOccupied) game.Occupy('C', {2});
    if (test.Supplied) game.Supply('A');
    game['A'].Aims.AddGlobal(test.Character);
    game['A'].Aims.AddLocal<LocalAimConquer>(game['B']);
    game.Of('A').Aggressiveness = test.Aggressiveness;
    Act(game, 0.45f);
    EXPECT_EQ(game.Of('A').HasSentOffer(War, game['B']), test.Declares);
  }
}

TEST(AIDiplomacy, ThePoliceWarnThenEmbargoEachAggressorAndRelentWhenItHasCalmedDown) {
  DiplomacyWorld game({"ABCD"});
  // The lock of 2 is why the second round sends nothing and the embargo follows only after another
  // Play.
  game.Data.Settings.LockForDiplomaticActions = 2;
  game['A'].Aims.AddGlobal(WorldPolice);
  // B keeps its initial aggressiveness and must get no warning.
  game.Of('C').Aggressiveness = game.Of('D').Aggressiveness = 9;
  EXPECT_THAT(Act(game, 0.9f), ElementsAre(Offers(Warning, 'C'), Offers(Warning, 'D')));
  game.Play();
  EXPECT_THAT(Act(game, 0.9f), IsEmpty()) << "both are still locked";

  game->DeleteNation(game['D']);
  game.Play();
  EXPECT_THAT(Act(game, 0.9f), ElementsAre(Offers(TradeEmbargo, 'C')));
  game.Play();
  // One more round passes before C calms down, and the embargo must outlast it.
  Act(game, 0.9f);
  EXPECT_TRUE(game.Share(TradeEmbargo, 'A', 'C'));
  game.Of('C').Aggressiveness = 0;
  Act(game, 0.9f);
  EXPECT_FALSE(game.Share(TradeEmbargo, 'A', 'C'));
}

// The warnings and embargoes take a draw for every other nation, also for one that threatens nobody or whose
// aggressiveness is no number, so the draws that follow do not depend on who threatens whom.
TEST(AIDiplomacy, WeighsEveryOtherNationWithADrawWhateverItsAggressiveness) {
  const auto drawsAfterRound = [](std::initializer_list<float> aggressiveness) {
    DiplomacyWorld game({"ABCDE"});
    game['A'].Aims.AddGlobal(WorldPolice);
    char other = 'B';
    for (const float value : aggressiveness) game.Of(other++).Aggressiveness = value;
    game->Random() = Random(1);
    game['A'].AI().Diplomacy().DoNextRound();
    // The count is taken first, since Value uses up a draw itself. Comparing the next value as
    // well shows that both generators stand at the same point.
    const auto taken = game->Random().DrawsTaken();
    return std::pair(taken, game->Random().Value());
  };
  const float noNumber = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(drawsAfterRound({-1, 0, noNumber, 5}), drawsAfterRound({5, 5, 5, 5}));
}

TEST(AIDiplomacy, AnAlliedStateInvitesAFriendAndLeavesAlliesThatItHasComeToHate) {
  DiplomacyWorld game({"BAC"});
  game['A'].Aims.AddGlobal(AlliedState);
  game.Sign(Alliance, 'B', 'A');
  game.SetRelation('A', 'C', 25);
  // The friend is invited at a draw of 0.7 but not at 0.8. The last round uses 0.8 again, so there
  // A leaves its alliance at a draw that brought no invitation.
  EXPECT_THAT(Act(game, 0.8f), IsEmpty());
  const auto sent = Act(game, 0.7f);
  ASSERT_THAT(sent, ElementsAre(Offers(Alliance, 'C')));
  EXPECT_TRUE(sent[0]->IsInvitation());

  game.SetRelation('A', 'B', -1);
  Act(game, 0.8f);
  EXPECT_FALSE(game.Of('A').HasActive(Alliance));
}

TEST(AIDiplomacy, AVictorsTermsFollowItsCharacter) {
  struct Case {
    GlobalAim Character;
    int Occupied;
    float Draw;
    const char* Conditions;
  };
  // B has 8 provinces, so 4 occupied are half and 8 are all of them. At half, a neutral state
  // claims 1 province and 38% of the resources, an economy power 2 and 25%, and world domination 3
  // and 10%, but the last only at the low draw. With everything occupied, the police annex at a
  // draw of 0.2 and merely claim 5 provinces at 0.3.
  const Case cases[]{{NeutralState, 4, 0.9f, "1 of our provinces, 38% of our resources"},
                     {EconomyPower, 4, 0.9f, "2 of our provinces, 25% of our resources"},
                     {WorldDomination, 4, 0.9f, ""},
                     {WorldDomination, 4, 0.03f, "3 of our provinces, 10% of our resources"},
                     {WorldPolice, 8, 0.3f, "5 of our provinces, 33% of our resources"},
                     {WorldPolice, 8, 0.2f, "Annexation"},
                     {EconomyPower, 0, 0.06f, "No conditions"},
                     {WorldPolice, 0, 0.06f, ""}};
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    DiplomacyWorld game({"ABBBBBBBB"});
    game['A'].Aims.AddGlobal(test.Character);
    game.Sign(War, 'B', 'A');
    for (int column = 1; column <= test.Occupied; ++column) game.Occupy('A', {column});
    const auto sent = Act(game, test.Draw);
    // The cast relies on the first request being a peace offer.
    EXPECT_EQ(sent.empty() ? "" : static_cast<ContractPeace&>(*sent[0]->RelatedContract).GetConditions(),
              test.Conditions);
  }
}

TEST(AIDiplomacy, AcceptsAPeaceAsFarAsTheWarScoreWarrantsIt) {
  struct Case {
    int Lost;
    int Claimed;
    float Draw;
    bool Supplied;
    bool Accepted;
  };
  // Claiming as much as was lost is a toss-up: 2 for 2 is accepted at 0.49 and refused at 0.51,
  // and so is 0 for 0. Claiming 3 after losing 2 fails even at a draw of 0, unless B is
  // unsupplied. Claiming less than was lost is accepted even at 1.
  const Case cases[]{{2, 2, 0.49f, true, true}, {2, 2, 0.51f, true, false}, {2, 3, 0, true, false},
                     {2, 3, 1, false, true},    {4, 3, 1, true, true},      {1, 0, 1, true, true},
                     {0, 0, 0.49f, true, true}, {0, 0, 0.51f, true, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    DiplomacyWorld game({"ABBBB"});
    game.AddCorps('B', game.At(4));
    if (test.Supplied) game.Supply('B');
    game['B'].Industry.DoNextRound();
    game.Sign(War, 'A', 'B');
    for (int column = 1; column <= test.Lost; ++column) game.Occupy('A', {column});
    const auto offer = game.Of('A').Send(PeaceTerms{.ClaimedProvinces = test.Claimed}, game['B']);
    EXPECT_EQ(Accepts(game, offer, test.Draw), test.Accepted);
  }
}

TEST(AIDiplomacy, AcceptsPactsAndAlliancesOutOfFearOrFriendship) {
  struct Case {
    ContractKind Kind;
    GlobalAim Character;
    float SendersArmy;
    float Relation;
    float Draw;
    bool Accepted;
  };
  // Neighbouring cases enclose the limits on the relation: 49 and 50 for a pact, 24 and 25 for an
  // allied state, 89 and 90 for an economy power's alliance. A sender with an army of 200 against
  // A's 100 is accepted even at a draw of 1, except for an alliance with a neutral state.
  const Case cases[]{{NonAggression, NeutralState, 0, 0, 1, true},
                     {NonAggression, EconomyPower, 200, 0, 1, true},
                     {NonAggression, EconomyPower, 0, 49, 0, false},
                     {NonAggression, EconomyPower, 0, 50, 0.49f, true},
                     {NonAggression, WorldDomination, 0, 50, 0.3f, false},
                     {Alliance, AlliedState, 0, 25, 1, true},
                     {Alliance, AlliedState, 0, 24, 0, false},
                     {Alliance, EconomyPower, 0, 89, 0, false},
                     {Alliance, EconomyPower, 0, 90, 0.24f, true},
                     {Alliance, EconomyPower, 200, 25, 1, true},
                     {Alliance, NeutralState, 200, 100, 0, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    DiplomacyWorld game({"AB"});
    game.AddArmy('A', game.At(0), 100);
    Act(game, 1);
    // Act has scripted a hundred draws of 1. Without this reset, those left over would come before
    // the draws that Accepts scripts.
    game->Random() = Random(1);
    game['A'].Aims.AddGlobal(test.Character);
    game.AddArmy('B', game.At(1), test.SendersArmy);
    game.Of('B').Aggressiveness = 1;
    game.SetRelation('A', 'B', test.Relation);
    EXPECT_EQ(Accepts(game, game.Send(test.Kind, 'B', 'A'), test.Draw), test.Accepted);
  }
}

TEST(AIDiplomacy, AnswersEachRequestOnceAlthoughAnAnswerChangesTheInbox) {
  DiplomacyWorld game({"ABC"});
  game.Rules(Alliance).RelationPlusWhenRefuse = -5;
  game['A'].Aims.AddGlobal(AlliedState);
  game['B'].Aims.AddGlobal(AlliedState);
  game.SetRelation('A', 'B', 50);
  game.SetRelation('A', 'C', 50);
  game.Send(Alliance, 'B', 'A');
  game.Send(Alliance, 'C', 'A');
  // A and B now have offers open to each other, which must lead to one alliance and not to a
  // refusal of the second offer.
  game.Send(Alliance, 'A', 'B');
  const auto pact = game.Send(NonAggression, 'C', 'A');
  for (const Nation* nation : game->Nations()) nation->AI().Diplomacy().CheckIncomingContracts();

  EXPECT_EQ(game.Of('A').CountActiveContracts(Alliance), 1);
  EXPECT_EQ(game.Relation('A', 'B'), 50);
  // C's alliance is refused once, 50 - 5 = 45; a second refusal would give 40.
  EXPECT_EQ(game.Relation('A', 'C'), 45);
  EXPECT_TRUE(pact->AlreadyProcessed);
}

// Enough letters that a sort which ignores their age would mix them up.
TEST(SendQueue, SendsTheOldestLetterToEachReceiverInTheOrderOfTheirIndexes) {
  DiplomacyWorld game({"ABCDEFGHIJKLMNOPQRST"});
  SendQueue& queue = game['A'].AI().Diplomacy().SendQueue;
  // Receivers are queued in reverse of their indexes. Three kinds for 19 receivers and one more
  // for B make 58 letters, of which 19 may go out.
  const std::string receivers = "TSRQPONMLKJIHGFEDCB";
  for (const ContractKind kind : {Warning, Gift, NonAggression}) {
    for (const char receiver : receivers) queue.EnqueueContract(game[receiver], {kind});
  }
  queue.EnqueueContract(game['B'], {TradeEmbargo});
  queue.SendAllContracts();

  const auto& sent = game.Of('A').OutgoingMessages();
  ASSERT_EQ(sent.size(), receivers.size());
  for (std::size_t i = 0; i < sent.size(); ++i) {
    // The string is read backwards: for i = 0 the index is 19 - 1 - 0 = 18, which is B.
    EXPECT_THAT(sent[i], Offers(Warning, receivers[receivers.size() - 1 - i]));
  }
}

TEST(SendQueue, AnInvitationAsksTheReceiverIntoTheAllianceThatItWasChosenFor) {
  DiplomacyWorld game({"ABCDE"});
  ContractGeneral& first = game.Sign(Alliance, 'A', 'B');
  auto& second = static_cast<ContractAlliance&>(game.Sign(Alliance, 'A', 'C'));
  SendQueue& queue = game['A'].AI().Diplomacy().SendQueue;
  // A is in two alliances. The letter to D names the second, while the one to E names none and
  // falls back to the first.
  queue.EnqueueContract(game['D'], {.Kind = Alliance, .Alliance = &second});
  queue.EnqueueContract(game['E'], {Alliance});
  queue.SendAllContracts();

  std::vector<Diplomacy::Message> sent = game.Of('A').OutgoingMessages();
  std::erase_if(sent, [](const auto& message) { return !message->IsInvitation(); });
  ASSERT_THAT(sent, ElementsAre(Offers(Alliance, 'D'), Offers(Alliance, 'E')));
  EXPECT_EQ(sent[0]->RelatedContract, &second);
  EXPECT_EQ(sent[1]->RelatedContract, &first) << "an offer that cannot be made invites into the first";
}

}  // namespace
}  // namespace hexfront
