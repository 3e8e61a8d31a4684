/*
 * Checks the bookkeeping beneath the kinds of contract: relations, locks, the boxes of messages,
 * the lists of contracts and what a savegame keeps of them. An offer lives twice, as a message in
 * the boxes of both nations and as the contract to which it refers, and the two end at different
 * times. Answers act at once, but answered messages and ended contracts are swept out by the
 * rounds, so many checks come in pairs around a Play. The tests change the rules of their own
 * world first, so that each effect shows as a number of its own.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/Lists.h"
#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/PeaceTerms.h"
#include "rules/diplomacy/Sides.h"
#include "support/DiplomacyWorld.h"

namespace hexfront {
namespace {

using enum ContractKind;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Relations, AreMutualClampedAndSavedWithTheirFractions) {
  DiplomacyWorld game({"ABC"});
  game.SetRelation('A', 'B', 90);
  // The limit applies at each step: 90 + 25 stops at 100, and 10 less makes 90. Limiting just the
  // final sum of 105 would give 100.
  game->Relations().AddRelation(game['B'], game['A'], 25);
  game->Relations().AddRelation(game['A'], game['B'], -10);
  game.SetRelation('C', 'A', -12.5f);
  game.SetRelation('B', 'C', -250);
  // A nation has no relation to itself, so this value is dropped and reads as 0 below.
  game.SetRelation('A', 'A', 5);
  game.SaveAndReload();
  EXPECT_EQ(game.Relation('B', 'A'), 90);
  EXPECT_EQ(game.Relation('A', 'C'), -12.5f);
  EXPECT_EQ(game.Relation('C', 'B'), -100);
  EXPECT_EQ(game.Relation('A', 'A'), 0);
}

TEST(Diplomacy, AnOfferLocksItsReceiverAndRunsOutWhileTheSenderCounts) {
  DiplomacyWorld game({"ABC"});
  game.Data.Settings.LockForDiplomaticActions = 2;
  game.Rules(Warning).Duration = 3;
  game.Rules(Warning).RelationPlusWhenCancel = 7;
  game.Send(Warning, 'B', 'A');
  EXPECT_TRUE(game.Of('A').HasPending(Warning, game['B'], game['A']));
  EXPECT_FALSE(game.Of('A').HasSentOffer(Warning, game['A']));
  EXPECT_TRUE(game.Of('B').CanOfferSomething(game['C']));
  // The lock works one way: B has to wait before it offers A something again, but A may answer
  // with an offer at once.
  EXPECT_TRUE(game.Of('A').CanOfferSomething(game['B']));

  game.Play();
  // One of the two locked rounds is over. After the next, B is free again, though the warning
  // still has a round to run.
  EXPECT_EQ(game.Of('B').GetLockDuration(game['A']), 1);
  EXPECT_FALSE(game.Of('A').HasPending(Warning, game['B'], game['A']));
  game.Play();
  EXPECT_TRUE(game.Of('B').CanOfferSomething(game['A']));
  EXPECT_TRUE(game.Share(Warning, 'A', 'B'));
  // The third round uses up the duration of 3. The contract then leaves the world and the nations'
  // lists, and running out counts as a cancellation, hence the 7.
  game.Play();
  EXPECT_THAT(game->GetAllContracts(), IsEmpty());
  EXPECT_THAT(game.Of('A').CurrentContracts(), IsEmpty());
  EXPECT_EQ(game.Relation('A', 'B'), 7);
}

TEST(Diplomacy, ARefusedOfferSurvivesOneSweepAndIsAnsweredOnlyOnce) {
  DiplomacyWorld game({"AB"});
  game.Rules(NonAggression).RelationPlusWhenRefuse = -4;
  const auto offer = game.Send(NonAggression, 'A', 'B');
  // The first answer stands. A second refusal would make the relation -8, and the late acceptance
  // must not revive the contract.
  game.Of('B').Refuse(*offer);
  game.Of('B').Refuse(*offer);
  game.Of('B').Accept(*offer);
  EXPECT_EQ(game.Relation('A', 'B'), -4);
  EXPECT_TRUE(game.Of('A').HasSentOffer(NonAggression, game['B']));

  // The first round takes the message out of the outbox, but the refused contract is still listed,
  // pending and not active. The second round drops that too.
  game.Play();
  EXPECT_FALSE(game.Of('A').HasSentOffer(NonAggression, game['B']));
  EXPECT_TRUE(game.Of('A').HasPendingOrActive(NonAggression));
  EXPECT_FALSE(game.Of('A').HasActive(NonAggression));
  game.Play();
  EXPECT_FALSE(game.Of('A').HasPendingOrActive(NonAggression));
}

TEST(Diplomacy, AggressivenessFadesUnlessTheNationsOwnWarGoesOn) {
  DiplomacyWorld game({"AB"});
  game.Rules(War).AggroForSender = 12;
  // B loses its 1.5 within two rounds and stops at 0, although it is at war as well, because the
  // war is A's.
  game.Of('B').Aggressiveness = 1.5f;
  game.Sign(War, 'A', 'B');
  game.Play(2);
  EXPECT_EQ(game.Of('A').Aggressiveness, 12);
  EXPECT_EQ(game.Of('B').Aggressiveness, 0);
}

TEST(Diplomacy, AcceptingAnAllianceClearsTheOtherAllianceOffersOfBothSides) {
  DiplomacyWorld game({"ABCDEF"});
  game.Rules(Alliance).RelationPlusWhenRefuse = -5;
  const auto chosen = game.Send(Alliance, 'A', 'B');
  const auto toAcceptor = game.Send(Alliance, 'C', 'B');
  const auto fromAcceptor = game.Send(Alliance, 'B', 'D');
  const auto toSender = game.Send(Alliance, 'E', 'A');
  const auto fromSender = game.Send(Alliance, 'A', 'F');
  const auto otherKind = game.Send(NonAggression, 'C', 'B');
  // The rivals that came from outside, from C and E, count as refused and cost 5 each. Those that
  // A and B had sent themselves are withdrawn from the inboxes of D and F.
  game.Of('B').Accept(*chosen);

  EXPECT_EQ(game.Relation('C', 'B'), -5);
  EXPECT_EQ(game.Relation('E', 'A'), -5);
  EXPECT_THAT(game.Of('D').IncomingMessages(), IsEmpty());
  EXPECT_THAT(game.Of('F').IncomingMessages(), IsEmpty());
  EXPECT_THAT(game.Of('A').CurrentContracts(), SizeIs(1));
  for (const auto& rival : {toAcceptor, fromAcceptor, toSender, fromSender})
    EXPECT_FALSE(rival->AwaitsAnswer());
  EXPECT_TRUE(otherKind->AwaitsAnswer());
}

// Each of the queries of sides says one meaning. The diplomacy's own queries count a nation as holding with
// itself every contract that it holds with anyone, so these must rule the nation itself out.
TEST(Diplomacy, TheSidesTellAWarFromADeclarationAndNoNationStandsAgainstItself) {
  DiplomacyWorld game({"ABCD"});
  game.Sign(Alliance, 'C', 'D');
  game.Sign(War, 'C', 'B');
  // Sent but not accepted, so the pair A and B is declared and not yet at war, while C and B are
  // at war in full.
  const auto declaration = game.Send(War, 'A', 'B');
  const Nation& a = game['A'];
  const Nation& b = game['B'];
  const Nation& c = game['C'];
  const Nation& d = game['D'];

  EXPECT_FALSE(AtWar(a, b));
  EXPECT_TRUE(AtWarOrDeclared(a, b));
  EXPECT_TRUE(AtWarOrDeclared(b, a));
  // This query has a direction: it is true for the nation that declared and not for the one that
  // received the declaration.
  EXPECT_TRUE(AtWarOrHasDeclared(a, b));
  EXPECT_FALSE(AtWarOrHasDeclared(b, a));
  EXPECT_TRUE(AtWar(c, b) && AtWar(b, c));
  EXPECT_FALSE(AtWarOrDeclared(a, c));
  EXPECT_TRUE(AtAnyWarOrDeclared(a)) << "by its declaration alone";

  EXPECT_TRUE(Allied(c, d));
  EXPECT_FALSE(Allied(c, b));
  EXPECT_TRUE(OnSameSide(d, c));
  EXPECT_FALSE(OnSameSide(a, b));
  for (const Nation* nation : {&a, &b, &c}) {
    EXPECT_FALSE(AtWar(*nation, *nation) || AtWarOrDeclared(*nation, *nation) ||
                 AtWarOrHasDeclared(*nation, *nation) || Allied(*nation, *nation))
        << nation->UID();
    EXPECT_TRUE(OnSameSide(*nation, *nation)) << nation->UID();
  }
  // A null nation, such as the owner of unowned land, is nobody's enemy and on nobody's side.
  const Nation* nobody = nullptr;
  EXPECT_FALSE(AtWarOrDeclared(b, nobody) || OnSameSide(c, nobody));

  game.Of('B').Accept(*declaration);
  EXPECT_TRUE(AtWar(a, b));
}

// The send rules read a count of the offers in each outbox, which every change of the boxes must keep.
TEST(Diplomacy, TheOffersSentAreKnownByReceiverAndKindThroughEveryChangeOfTheBoxes) {
  DiplomacyWorld game({"ABCDEF"});
  // Recounts the outboxes message by message and compares the result with HasSentOffer for each
  // pair of nations and each kind. Calling it after each group of changes shows which change let
  // the count go wrong.
  const auto expectTheOutboxes = [&](const char* step) {
    for (const Nation* sender : game->Nations()) {
      for (const Nation* receiver : game->Nations()) {
        for (int number = 0; number < ContractKindCount; ++number) {
          const auto kind = static_cast<ContractKind>(number);
          const bool inOutbox =
              std::ranges::any_of(sender->Diplomacy.OutgoingMessages(), [&](const auto& sent) {
                // Answers travel through the same boxes, so only requests are counted as offers.
                return sent->IsRequest() && sent->Receiver == receiver && sent->Template->Kind == kind;
              });
          EXPECT_EQ(sender->Diplomacy.HasSentOffer(kind, *receiver), inOutbox)
              << step << ": " << sender->UID() << " to " << receiver->UID() << ", kind " << number;
        }
      }
    }
  };

  auto& alliance = static_cast<ContractAlliance&>(game.Sign(Alliance, 'A', 'B'));
  const auto invitation = game.Of('A').Invite(alliance, game['C']);
  game.Send(Alliance, 'D', 'E');
  game.Send(Alliance, 'E', 'F');
  game.Send(NonAggression, 'D', 'E');
  const auto refused = game.Send(Gift, 'F', 'D');
  game.Of('D').Refuse(*refused);
  expectTheOutboxes("sent");
  // An accepted offer and a refused one both stay in the outbox, and in the count, until the
  // round's sweep.
  EXPECT_TRUE(game.Of('A').HasSentOffer(Alliance, game['B']));
  EXPECT_TRUE(game.Of('F').HasSentOffer(Gift, game['D']));

  // E's acceptance withdraws its own offer of an alliance.
  game.Of('E').Accept(*game.Of('E').IncomingMessages().front());
  // A refusal leaves the invitation in A's outbox, in contrast to the offer that E's acceptance
  // has just withdrawn.
  game.Of('C').Refuse(*invitation);
  expectTheOutboxes("answered and withdrawn");
  EXPECT_FALSE(game.Of('E').HasSentOffer(Alliance, game['F']));
  EXPECT_TRUE(game.Of('A').HasSentOffer(Alliance, game['C']));

  // A is allied with B, so this one declaration puts a second into C's outbox, addressed to B.
  game.Send(War, 'C', 'A');
  game.Send(Warning, 'F', 'C');
  expectTheOutboxes("a war on an alliance");
  EXPECT_TRUE(game.Of('C').HasSentOffer(War, game['B']));

  // Withdrawing takes effect at once, without waiting for a sweep.
  game.Of('A').UndoSend(invitation);
  // F has just sent a warning to C and had sent a gift to D, so its deletion has to clear offers
  // from a sender that no longer exists.
  game->DeleteNation(game['F']);
  expectTheOutboxes("withdrawn, and a nation deleted");
  EXPECT_FALSE(game.Of('A').HasSentOffer(Alliance, game['C']));
  game.Play();
  expectTheOutboxes("the round's sweep");
  EXPECT_FALSE(game.Of('C').HasSentOffer(War, game['B']));
  game.Send(Gift, 'D', 'E');
  game.Play();
  game.Play();
  expectTheOutboxes("two more rounds");
}

TEST(Diplomacy, MessagesThatOutliveTheirContractAreReadAndThenDropped) {
  DiplomacyWorld game({"AB"});
  game.Data.Settings.AI_MaxLocalAims = 0;
  game['B'].Aims.AddGlobal(GlobalAim::NeutralState);
  game.PlayAs('A');
  game.Sign(War, 'A', 'B');
  game.Play();
  // B must answer the peace by itself, so the AI is switched on just before the offer, after the
  // war's first round.
  game.Data.Settings.AI_Enabled = true;
  game.Of('A').Send(PeaceTerms{}, game['B']);

  // The answer comes after the summary, and the war is swept away in the same round.
  game.Play();
  // A reference to the live inbox, so the check after the next round sees what that round has
  // dropped.
  const auto& inbox = game.Of('A').IncomingMessages();
  const auto found = std::ranges::find_if(inbox, &DiplomaticMessage::Canceled);
  ASSERT_NE(found, inbox.end());
  // A copy, which keeps the notice alive after the round drops it from the inbox.
  const auto notice = *found;  // NOLINT(performance-unnecessary-copy-initialization)
  // The contract is gone, so the notice has to know from its template that it was about a war.
  EXPECT_EQ(notice->RelatedContract.Get(), nullptr);
  EXPECT_EQ(notice->Template->Kind, War);

  game.Play();
  EXPECT_THAT(inbox, testing::Not(testing::Contains(notice)));
  // The answer is announced once, although the message stayed in the inbox over more than one
  // round.
  EXPECT_THAT(game.Interface.Popups, testing::Contains(testing::HasSubstr("They have accepted")).Times(1));
}

TEST(Diplomacy, ADeletedNationTakesItsOffersAlongAndPassesItsAllianceOn) {
  DiplomacyWorld game({"ABCDE"});
  game.Rules(Alliance).RelationPlusWhenCancel = -40;
  auto& alliance = static_cast<ContractAlliance&>(game.Sign(Alliance, 'A', 'B'));
  game.Of('C').Accept(*game.Of('A').Invite(alliance, game['C']));
  game.Sign(NonAggression, 'E', 'A');
  game.Play();
  // At the deletion A has offers open in both directions with D, and D's inbox and outbox must
  // both end up empty.
  const auto invitation = game.Of('A').Invite(alliance, game['D']);
  game.Send(NonAggression, 'A', 'D');
  game.Send(NonAggression, 'D', 'A');

  game->DeleteNation(game['A']);
  EXPECT_FALSE(invitation->AwaitsAnswer());
  // The deletion counts as leaving the alliance, so B's relation to A falls by the 40 set above.
  EXPECT_EQ(game.Relation('A', 'B'), -40);
  game.Play();
  // The pact with E ends with A, while the alliance still has two members, B and C, and is kept
  // with B as its initiator.
  EXPECT_THAT(game->GetAllContracts(), SizeIs(1));
  EXPECT_THAT(game.Of('D').IncomingMessages(), IsEmpty());
  EXPECT_THAT(game.Of('D').OutgoingMessages(), IsEmpty());
  game.SaveAndReload();
  EXPECT_EQ(game->GetAllContracts().at(0)->Initiator, &game['B']);
  EXPECT_EQ(Letters(game->GetAllContracts().at(0)->Members()), "BC");
}

// Contracts leave a nation's lists one by one when they expire or are left, and many at once in the sweep;
// either way the others stay in the order in which they came.
TEST(Diplomacy, EndedContractsLeaveEveryListOfTheirMembersAndTheRestKeepTheirOrder) {
  DiplomacyWorld game({"ABCDEFG"});
  auto& alliance = static_cast<ContractAlliance&>(game.Sign(Alliance, 'B', 'C'));
  game.Of('D').Accept(*game.Of('B').Invite(alliance, game['D']));
  game.Of('A').Accept(*game.Of('B').Invite(alliance, game['A']));
  std::string others = "BCDEFG";
  for (const char other : others) {
    ContractGeneral& pact = game.Sign(NonAggression, 'A', other);
    ContractGeneral& embargo = game.Sign(TradeEmbargo, 'A', other);
    game.Sign(Warning, other, 'A');
    // A refused offer for each neighbour puts dead contracts between the live ones, so the sweep
    // has gaps to close in the middle of the lists.
    game.Of(other).Refuse(*game.Send(NonAggression, 'A', other));
    // Contracts end in three ways here: two pacts and an embargo run out, two pacts are cancelled,
    // and the refused ones are swept.
    if (other == 'C' || other == 'F') pact.Duration = 1;
    if (other == 'D') embargo.Duration = 1;
    if (other == 'E' || other == 'G') game.Of(other).Cancel(pact);
  }
  const Diplomacy& lists = game.Of('A');
  const auto currentBefore = Snapshot(lists.CurrentContracts());
  const auto commitmentsBefore = Snapshot(lists.OpenEndedCommitments());
  const auto allBefore = Snapshot(game->GetAllContracts());
  game.Of('C').Cancel(alliance);

  game.Play();
  game.Play();
  const auto stillHeld = [&](const auto& before) {
    std::vector<ContractGeneral*> held;
    // A contract deleted since the snapshot reads as null and is skipped. What remains, in its old
    // order, is what the list should hold now.
    for (ContractGeneral* contract : before) {
      if (contract && contract->HasMember(game['A'])) held.push_back(contract);
    }
    return held;
  };
  EXPECT_EQ(lists.CurrentContracts(), stillHeld(currentBefore));
  // The alliance and three contracts with each of six nations make 19. Less two pacts that ran
  // out, two that were cancelled and one embargo, 14 remain.
  EXPECT_THAT(lists.CurrentContracts(), SizeIs(1 + 6 * 3 - 2 - 2 - 1));
  EXPECT_EQ(lists.OpenEndedCommitments(), stillHeld(commitmentsBefore));
  // The alliance and six embargoes, less the embargo with D that was given a duration.
  EXPECT_THAT(lists.OpenEndedCommitments(), SizeIs(1 + 6 - 1));
  for (int number = 0; number < ContractKindCount; ++number) {
    const auto kind = static_cast<ContractKind>(number);
    std::vector<ContractGeneral*> ofKind;
    std::ranges::copy_if(lists.CurrentContracts(), std::back_inserter(ofKind),
                         [&](const ContractGeneral* contract) { return contract->Kind() == kind; });
    EXPECT_EQ(lists.ContractsOf(kind), ofKind) << "kind " << number;
  }
  // The members joined in the order B, C, D, A, and C's leaving must not disturb the rest.
  EXPECT_EQ(Letters(alliance.Members()), "BDA");
  std::vector<const ContractGeneral*> all;
  for (const auto& contract : game->GetAllContracts()) all.push_back(contract.get());
  std::vector<const ContractGeneral*> allKept;
  for (const ContractGeneral* contract : allBefore) {
    if (contract) allKept.push_back(contract);
  }
  EXPECT_EQ(all, allKept);
  // A is a member of each contract in this world, so the world's list is as long as A's own.
  EXPECT_THAT(all, SizeIs(1 + 6 * 3 - 2 - 2 - 1));
}

TEST(Diplomacy, ASavegameKeepsActiveContractsAndWhoMayEndThem) {
  DiplomacyWorld game({"ABC"});
  game.Data.Settings.LockForDiplomaticActions = 5;
  game.Rules(TradeEmbargo).CanBeCancelled = game.Rules(TradeEmbargo).CanBeCancelledBySenderOnly = true;
  // The 4 is set on the contract itself, so the savegame has to keep the rounds left and not just
  // the kind.
  game.Sign(TradeEmbargo, 'B', 'A').Duration = 4;
  game.Send(NonAggression, 'B', 'C');
  game.Of('B').Aggressiveness = 2.5f;
  game.SaveAndReload();

  ASSERT_THAT(game->GetAllContracts(), SizeIs(1));
  const ContractGeneral& embargo = *game.Of('A').CurrentContracts().at(0);
  EXPECT_EQ(embargo.Duration, 4);
  EXPECT_TRUE(embargo.MayBeLeftBy(game['B']));
  EXPECT_FALSE(embargo.MayBeLeftBy(game['A']));
  EXPECT_EQ(game.Of('B').Aggressiveness, 2.5f);
  // Neither the open offer to C nor the lock of five rounds that came with it is saved, so B may
  // offer again.
  EXPECT_TRUE(game.Of('B').CanOfferSomething(game['C']));
}

TEST(Diplomacy, ADamagedContractIsRefused) {
  DiplomacyWorld game({"ABC"});
  // Builds a savegame with a single contract from the three parts that the cases damage, and loads
  // it into the world.
  const auto load = [&](std::string_view name, char initiator, std::string_view members) {
    std::string text =
        fmt::format(R"(<contract name="{}" initiator="{}" duration="0"><members>)", name, initiator);
    for (const char member : members) text += fmt::format(R"(<nation uid="{}"/>)", member);
    ContractGeneral::Load(game.World(), XmlDocument("savegame.xml", text + "</members></contract>").Root());
  };
  // The savegame writes the name with an underscore for the space, and the sound case below shows
  // that it is still found.
  game.Rules(War).ContractName = "Total war";
  EXPECT_NO_THROW(load("Total_war", 'A', "AB"));
  EXPECT_THROW(load("Picnic", 'A', "AB"), Error);
  // The cases are a lone member, the same nation twice, an unknown nation, members without the
  // initiator, and three members in a war of two.
  for (const char* members : {"A", "AA", "AX", "BC", "ABC"})
    EXPECT_THROW(load("Total_war", 'A', members), Error) << members;
}

}  // namespace
}  // namespace hexfront
