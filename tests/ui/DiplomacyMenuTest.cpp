/*
 * Drives the diplomacy menu by taps, slides and typed text, and checks both what it shows and what
 * becomes of the contracts behind it. A test first prepares the hand-laid world, then hands it to
 * the game with Start, and from then on looks nations up through the game. The other nations have
 * no computer player, so the tests send and accept on their behalf directly through Diplomacy.
 * With equal relations the rows of nations follow the world's order A, B, C, D, which is why the
 * tests can address them by number.
 */
#include <gmock/gmock.h>

#include "rules/diplomacy/ContractAlliance.h"
#include "rules/diplomacy/PeaceTerms.h"
#include "screens/TestGame.h"
#include "support/DiplomacyWorld.h"

namespace hexfront {
namespace {

using enum ContractKind;
using testing::HasSubstr;

// The player leads A, which has some money. B owns twelve provinces.
class DiplomacyMenu : public testing::Test {
protected:
  DiplomacyMenu() {
    // The money matters for gifts: the menu does not offer one to a player without any.
    world.PlayAs('A').IncreaseResource(ResourceKind::Money, 100);
    world->Player().Tutorials.Active = false;
  }

  void Start() { game.Play(world); }
  void OpenOn(char nation) {
    game.TapProvince(*game.World().GetOwnedProvinces(game[nation]).back());
    game.Tap("owner");
  }
  // An open menu is closed before the round is ended, and popups that the round brings are
  // dismissed so that they do not cover the next tap.
  void EndRound() {
    if (game.IsShown("close")) game.Tap("close");
    game.Tap("end-round");
    game.AwaitRound();
    game.DismissPopups();
  }
  // Column 0 is A's own land, so the occupation runs from column 1 through the first of B's twelve
  // provinces. Each one held is worth a twelfth of the war score.
  void OpenPeaceHolding(int provinces) {
    world.Sign(War, 'A', 'B');
    for (int column = 1; column <= provinces; ++column) world.Occupy('A', {column});
    Start();
    OpenOn('B');
    game.Tap("offer-peace");
  }
  // Answers for a nation that the player does not lead, without going through the menu.
  void AcceptAll(char nation) {
    for (const auto& request : game[nation].Diplomacy.GetOpenRequests())
      game[nation].Diplomacy.Accept(*request);
  }
  // True only for a contract in force; an offer still pending does not count.
  bool Shares(ContractKind kind, char other) const {
    return game.Played().Diplomacy.HasActive(kind, game.Played(), game[other]);
  }
  int Owned(char nation) const { return game.World().CountOwnedProvinces(game[nation]); }

  // Column 0 is A, columns 1 to 12 are B, 13 is C and 14 is D.
  DiplomacyWorld world{"ABBBBBBBBBBBBCD"};
  TestGame game;
};

TEST_F(DiplomacyMenu, ListsNationsFromFriendToFoeAndTogglesTheSelection) {
  world.SetRelation('A', 'B', -40);
  world.SetRelation('A', 'D', 25.5f);
  world.Of('D').Aggressiveness = 7;
  Start();
  game.Tap("open-diplomacy");
  // All four nations have a row, the player's own included. 25.5 is shown rounded as 26.
  EXPECT_THAT(game.Texts("nations"), testing::UnorderedElementsAre("26", "0", "0", "-40"));
  // A and C both stand at 0 and A comes first in the world, so row 1 is the player's own nation,
  // which is selected when the menu opens.
  EXPECT_TRUE(game.Find<Button>("nations/1").IsSelected()) << "equals keep the order of the world";
  EXPECT_EQ(game.TextOf("nations/3"), "-40");
  EXPECT_FALSE(game.IsShown("offers") || game.IsShown("auto-accept"));

  game.Tap("nations/0");
  EXPECT_EQ(game.TextOf("relation"), "26%");
  EXPECT_EQ(game.TextOf("threat"), "Threat level: 7");
  // A second tap on the selected row clears the selection.
  game.Tap("nations/0");
  EXPECT_FALSE(game.IsShown("selection"));
}

TEST_F(DiplomacyMenu, OffersEveryContractAndCancelsThoseThatMayBeLeft) {
  struct Case {
    const char* Button;
    ContractKind Kind;
    bool MayBeLeft;
  };
  for (const Case& offer : {Case{"offer-war", War, false},
                            {"offer-alliance", Alliance, true},
                            {"offer-embargo", TradeEmbargo, true},
                            {"offer-pact", NonAggression, false},
                            {"offer-warning", Warning, true},
                            {"offer-gift", Gift, false}}) {
    SCOPED_TRACE(offer.Button);
    // Each pass plays the prepared world anew, so no contract from the pass before stands between
    // A and B.
    Start();
    OpenOn('B');
    game.Tap(offer.Button);
    // Answering "no" must send nothing and leave the offer available for the second try.
    game.Tap("no");
    EXPECT_TRUE(game.IsShown("no-contracts"));
    game.Tap(offer.Button);
    EXPECT_EQ(game.ShowsText("(Lasts 10 rounds)"), !world.Rules(offer.Kind).Infinite);
    game.Tap("yes");
    EXPECT_FALSE(game.IsShown(offer.Button));
    EXPECT_EQ(game.TextOf("contracts/0/name"), world.Rules(offer.Kind).ContractName + " (pending)");
    // A pending contract cannot be selected.
    game.Tap("contracts/0");
    EXPECT_FALSE(game.Find<Button>("contracts/0").IsSelected());

    // Contracts that cannot be denied come into force without an answer; the others need B's
    // consent before the round ends.
    if (!world.Rules(offer.Kind).NotDeniable) AcceptAll('B');
    EndRound();
    ASSERT_TRUE(Shares(offer.Kind, 'B'));
    game.Tap("open-diplomacy");
    // One of the ten rounds has passed. War and alliance have no end and show no count.
    EXPECT_EQ(game.ShowsText(" (9 rounds left)"), !world.Rules(offer.Kind).Infinite);
    game.Tap("contracts/0");
    ASSERT_EQ(game.IsShown("cancel-contract"), offer.MayBeLeft);
    if (!offer.MayBeLeft) continue;
    game.Tap("cancel-contract");
    EXPECT_FALSE(Shares(offer.Kind, 'B'));
    EXPECT_TRUE(game.IsShown("no-contracts"));
    EXPECT_FALSE(game.IsShown("cancel-contract"));
  }
}

TEST(DiplomacyMenuRows, AContractShowsTheFlagOfEveryMember) {
  DiplomacyWorld world{"ABCDEFGH"};
  world.PlayAs('A');
  world->Player().Tutorials.Active = false;
  // Invite needs the alliance itself, and the cast is valid because the contract was signed with
  // that kind.
  auto& alliance = static_cast<ContractAlliance&>(world.Sign(Alliance, 'A', 'B'));
  for (const char member : std::string_view("CDEFGH")) {
    // Six invitations on top of the two founders make eight members.
    world[member].Diplomacy.Accept(*world['A'].Diplomacy.Invite(alliance, world[member]));
  }
  TestGame game;
  game.Play(world);
  game.Tap("open-diplomacy");
  EXPECT_EQ(game.Find("contracts/0/flags").ShownChildren().size(), 8u);
  // The eighth flag has index 7; its centre must still lie inside the row, so a long list of flags
  // may not spill out of it.
  EXPECT_TRUE(game.Find("contracts/0").Bounds().Contains(game.Find("contracts/0/flags/7").Bounds().Center()));
}

// The menu beneath the question still takes taps: the question asks about the nation chosen when it opened.
TEST_F(DiplomacyMenu, AQuestionOutlivesAChangeOfNationAndTheMenuBeneathIt) {
  Start();
  OpenOn('B');
  game.Tap("offer-pact");
  // Row 0 is A itself, so the selection leaves B while the question about B is still open.
  game.Tap("nations/0");
  ASSERT_TRUE(game.IsShown("yes"));
  game.Tap("close");
  EXPECT_FALSE(game.IsShown("nations"));
  game.Tap("yes");
  EXPECT_TRUE(game.Played().Diplomacy.HasSentOffer(NonAggression, game['B']));
  EXPECT_FALSE(game.Played().Diplomacy.HasSentOffer(NonAggression, game['C']) ||
               game.Played().Diplomacy.HasSentOffer(NonAggression, game['D']));
  EXPECT_FALSE(game->Popups().HasActivePopups());
}

TEST_F(DiplomacyMenu, OnlyOurOwnSanctionCanBeLiftedAndOnlyWhileItIsSelected) {
  // The contracts are listed in the order of signing: row 0 is B's embargo against us, row 1 is
  // ours against C.
  world.Sign(TradeEmbargo, 'B', 'A');
  world.Sign(TradeEmbargo, 'A', 'C');
  Start();
  game.Tap("open-diplomacy");
  game.Tap("contracts/0");
  EXPECT_FALSE(game.IsShown("cancel-contract"));
  game.Tap("contracts/1");
  EXPECT_TRUE(game.IsShown("cancel-contract"));
  game.Tap("nations/3");
  EXPECT_FALSE(game.IsShown("cancel-contract"));
  // Choosing D removes the cancel button, yet the description of the contract tapped before stays.
  EXPECT_EQ(game.TextOf("description"), world.Rules(TradeEmbargo).Description);
}

TEST_F(DiplomacyMenu, AnInvitationLocksOnlyItsReceiverAndWidensTheAlliance) {
  world.Sign(Alliance, 'A', 'C');
  // B's war with D does not keep A from inviting it.
  world.Sign(War, 'B', 'D');
  world['A'].ReduceResource(ResourceKind::Money, 100);
  // The signings above were made while the lock was still 0; from here on an offer locks its
  // receiver for 3 rounds.
  world.Data.Settings.LockForDiplomaticActions = 3;
  Start();
  OpenOn('B');
  // An alliance with C already exists, so B can only be invited into it, and without money there
  // is no gift to offer.
  EXPECT_FALSE(game.IsShown("offer-alliance") || game.IsShown("offer-gift"));
  game.Tap("invite");
  game.Tap("yes");
  EXPECT_FALSE(game.IsShown("offers"));
  EXPECT_THAT(game.TextOf("lock"), HasSubstr("You have to wait 3 rounds"));

  game.Tap("nations/0");
  EXPECT_FALSE(game.IsShown("lock"));
  EXPECT_EQ(game.TextOf("contracts/1/name"), "Alliance (pending)");
  AcceptAll('B');
  // Members are listed in the order of joining, so B comes last.
  EXPECT_EQ(Letters(game.Played().Diplomacy.CurrentContracts().at(0)->Members()), "ACB");
}

TEST_F(DiplomacyMenu, RequestsAreAnsweredAndPactsCanBeAcceptedForGood) {
  Start();
  game['B'].Diplomacy.Send(Alliance, game.Played());
  game['C'].Diplomacy.Send(NonAggression, game.Played());
  game['D'].Diplomacy.Send(Alliance, game.Played());
  const auto offers = game.Played().Diplomacy.GetOpenRequests();
  // The offers were sent directly, so their entries in the player's list are made by hand.
  for (const auto& offer : offers) game.World().Player().Requests.CreateEntry(offer);

  game.Tap("requests/0");
  EXPECT_EQ(game.TextOf("content"), "They are offering us a diplomatic contract: Alliance");
  EXPECT_FALSE(game.IsShown("auto-accept"));
  game.Tap("decline");
  EXPECT_FALSE(offers[0]->AwaitsAnswer() || Shares(Alliance, 'B'));
  // An answered request leaves the list and the next one moves up to row 0: first C's pact, then
  // D's alliance.
  game.Tap("requests/0");
  game.Tap("auto-accept");
  game.Tap("accept");
  game.Tap("requests/0");
  ASSERT_TRUE(game.At(14).Fogged);
  game.Tap("accept");
  EXPECT_TRUE(Shares(NonAggression, 'C') && Shares(Alliance, 'D'));
  EXPECT_FALSE(game.At(14).Fogged) << "the ally's land comes out of the fog before the round";

  const auto acceptsFrom = [&](char nation) {
    return game.World().Player().HasContractInAutoAccept(game[nation],
                                                         world.Rules(NonAggression).ContractName);
  };
  EXPECT_TRUE(acceptsFrom('C'));
  // The tap switches the automatic acceptance off for C alone, and the next one switches it on for
  // B, who is in row 1.
  OpenOn('C');
  game.Tap("auto-accept");
  game.Tap("nations/1");
  game.Tap("auto-accept");
  EXPECT_FALSE(acceptsFrom('C'));
  EXPECT_TRUE(acceptsFrom('B'));
}

TEST_F(DiplomacyMenu, ARequestThatIsGoneClosesWithoutAnAnswer) {
  // Three ways for an offer to vanish while its popup is open: the sender takes it back, its
  // contract is destroyed, or the sender is deleted.
  const std::function<void(const Diplomacy::Message&)> ends[] = {
      [](const auto& offer) { offer->Sender->Diplomacy.UndoSend(offer); },
      [](const auto& offer) { offer->RelatedContract->Destroy(); },
      [](const auto& offer) { offer->Sender->World().DeleteNation(*offer->Sender); },
  };
  for (const auto& end : ends) {
    Start();
    const auto offer = game['D'].Diplomacy.Send(NonAggression, game.Played());
    game->Popups().CreatePopupRequest(offer);
    end(offer);
    game.App.Step();
    EXPECT_FALSE(game.IsShown("request"));
    game.App.Step();
    // A popup created for an offer that is already gone must close as well.
    game->Popups().CreatePopupRequest(offer);
    game.App.Step();
    EXPECT_FALSE(game.IsShown("request"));
    // The popup may not send a refusal or any other message as it closes.
    EXPECT_TRUE(game.Played().Diplomacy.OutgoingMessages().empty());
  }
}

TEST_F(DiplomacyMenu, PeaceDemandsStayWithinTheirLimitsAndTheWarScore) {
  OpenPeaceHolding(6);
  // Six of twelve provinces are held, which gives 50%, and only those six can be claimed.
  EXPECT_EQ(game.TextOf("war-score"), "Our war score: 50%");
  EXPECT_EQ(game.TextOf("claims/caption"), "Claim their provinces (6 max.):");
  // Only digits count, so "-2.x" becomes 2, and a number too large for an int still ends at the
  // limit of 100.
  for (const auto& [typed, kept] : {std::pair{"150", "100"}, {"99999999999", "100"}, {"-2.x", "2"}}) {
    game.Type("resources/amount", typed);
    EXPECT_EQ(game.TextOf("resources/amount"), kept) << typed;
  }
  game.Type("claims/amount", "20");
  EXPECT_EQ(game.TextOf("claims/amount"), "6");
  game.Type("resources/amount", "25");
  game.Tap("send");
  // Six claimed provinces need 50% and a quarter of the resources needs 25% more, above the score
  // of 50%.
  EXPECT_EQ(game.TextOf("content"), "Your war score must be atleast 75% or higher.");
  game.Tap("ok");
  game.Tap("annex");
  EXPECT_EQ(game.TextOf("title"), "Annexation");
  game.Tap("ok");
  EXPECT_TRUE(game['B'].Diplomacy.GetOpenRequests().empty());

  // Half of six is three provinces, or 25%; with the 25% for resources the demand just meets the
  // score.
  game.SlideTo("claims/slider", 0.5f);
  EXPECT_EQ(game.TextOf("send"), "Peace with conditions (requires 50%)");
  game.Tap("send");
  EXPECT_FALSE(game.IsShown("offer-peace"));
  EXPECT_EQ(game.TextOf("contracts/1/name"), "Peace (pending)");
  // The money arrives after the offer was sent: the quarter is taken from what B has when it
  // accepts, 10 of 40.
  game['B'].IncreaseResource(ResourceKind::Money, 40);
  AcceptAll('B');
  // A's own province and the three claimed ones.
  EXPECT_EQ(Owned('A'), 4);
  EXPECT_FLOAT_EQ(game['B'].ResourceMoney.Amount, 30);
}

TEST_F(DiplomacyMenu, ALosingWarOffersOnlyAWhitePeaceAndSaysWhy) {
  world.Sign(War, 'B', 'A');
  // A loses its only province, so its war score falls below zero and even a demand for nothing is
  // refused.
  world.Occupy('B', {0});
  Start();
  OpenOn('B');
  game.Tap("offer-peace");
  EXPECT_EQ(game.TextOf("claims/caption"), "Claim their provinces (0 max.):");
  game.Type("claims/amount", "3");
  EXPECT_EQ(game.TextOf("claims/amount"), "0");
  EXPECT_EQ(game.TextOf("send"), "Peace with conditions (requires 0%)");
  EXPECT_FALSE(game.IsShown("covered"));
  EXPECT_THAT(game.TextOf("too-much"), HasSubstr("losing this war"));
  const Color ordinary = game.Find<Button>("send").GetColor();
  game.Tap("send");
  EXPECT_EQ(game.TextOf("content"), "Your war score must be atleast 0% or higher.");
  game.Tap("ok");

  // A takes back its own land and one province of B. The peace menu is then reopened to show the
  // new score.
  for (const int column : {0, 1}) game.World().SetProvinceController(game.At(column), &game.Played());
  game.Tap("cancel");
  game.Tap("offer-peace");
  EXPECT_TRUE(game.IsShown("covered"));
  EXPECT_NE(game.Find<Button>("send").GetColor(), ordinary) << "the main action wears the gold";
}

TEST_F(DiplomacyMenu, AWhitePeaceTakesNothingAndVoidsTheOfferThatCrossedIt) {
  OpenPeaceHolding(2);
  // The typed claim must be ignored by a white peace.
  game.Type("claims/amount", "2");
  game.Tap("white-peace");
  game.Tap("close");
  // B's own offer crosses ours and would take half of the resources.
  const auto crossing = game['B'].Diplomacy.Send(PeaceTerms{.TakeResourcesPercent = 0.5f}, game.Played());
  game.World().Player().Requests.CreateEntry(crossing);

  AcceptAll('B');
  game.App.Step();
  EXPECT_FALSE(Shares(War, 'B'));
  // Twelve provinces owned and controlled: the two that A held went back and none was claimed.
  EXPECT_EQ(game.World().CountOwnedAndControlledProvinces(game['B']), 12);
  EXPECT_FALSE(crossing->AwaitsAnswer());
}

}  // namespace
}  // namespace hexfront
