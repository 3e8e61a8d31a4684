/*
 * Checks the kinds of contract one by one: when each may be sent, what signing or leaving it does
 * to nations, troops and resources, and which template data is refused. The tests build small
 * worlds from a row of letters, one letter for each province's owner, and act through Send, Accept
 * and Sign. Sending leaves an offer open, while Sign also has it accepted, and several rules
 * depend on that difference. Wars between alliances get the most room, because one declaration
 * there creates a contract for each pair of opponents.
 */
#include <gmock/gmock.h>
#include <pthread.h>

#include "rules/diplomacy/ContractAlliance.h"
#include "support/DiplomacyWorld.h"
#include "support/TemporaryFolder.h"

namespace hexfront {
namespace {

using enum ContractKind;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

// The result keeps the order of this list, so the expected lists in the tests must be written in
// the same order.
std::vector<ContractKind> Sendable(const DiplomacyWorld& game, char sender, char receiver) {
  std::vector<ContractKind> kinds{War, Alliance, TradeEmbargo, NonAggression, Warning, Gift, Peace};
  std::erase_if(kinds, [&](ContractKind kind) {
    return !ContractGeneral::CanBeSent(kind, game[sender], game[receiver]);
  });
  return kinds;
}

TEST(SendRules, AContractRulesOutTheSameKindsWhetherActiveOrOffered) {
  const std::pair<ContractKind, std::vector<ContractKind>> stillAllowed[]{
      {War, {}},
      {Alliance, {Gift}},
      {NonAggression, {Alliance, TradeEmbargo, Warning, Gift}},
      {TradeEmbargo, {War, Alliance, NonAggression, Warning, Gift}},
      {Warning, {War, Alliance, TradeEmbargo, NonAggression, Gift}},
      {Gift, {War, Alliance, TradeEmbargo, NonAggression, Warning}},
      {Peace, {Alliance, TradeEmbargo, NonAggression, Warning, Gift}}};
  // The pair is copied out of the constant table, so that the row can be overwritten below for an
  // active war.
  for (auto [kind, allowed] : stillAllowed) {
    SCOPED_TRACE(static_cast<int>(kind));
    DiplomacyWorld game({"AB"});
    const auto offer = game.Send(kind, 'A', 'B');
    EXPECT_EQ(Sendable(game, 'A', 'B'), allowed);
    // An open offer binds its sender alone. The receiver may still send six of the seven kinds,
    // all but Peace, which needs a war.
    EXPECT_EQ(Sendable(game, 'B', 'A').size(), 6u);
    game.Of('B').Accept(*offer);
    // War is the one kind whose acceptance changes the answer: offered, it rules everything out,
    // and active, it allows Peace.
    if (kind == War) allowed = {Peace};
    EXPECT_EQ(Sendable(game, 'B', 'A'), allowed);
  }
}

// The rules read lists by the nations' indexes, sized when they were first needed, and not saved.
TEST(SendRules, ANationFoundedLaterAndAReloadedGameGetTheSameAnswers) {
  DiplomacyWorld game({"AB."});
  // This offer makes the rules size their lists for two nations, before the third is founded.
  game.Send(Gift, 'A', 'B');
  Nation& founded = game->CreateNation("C");
  game->SetProvinceOwner(game.At(2), &founded);
  game->SetProvinceController(game.At(2), &founded);
  EXPECT_EQ(Sendable(game, 'A', 'C').size(), 6u);
  EXPECT_EQ(Sendable(game, 'C', 'A').size(), 6u);

  const auto war = game.Send(War, 'C', 'A');
  EXPECT_EQ(Sendable(game, 'C', 'A'), std::vector<ContractKind>{});
  game.Of('A').Accept(*war);
  for (const auto& [sender, receiver] : {std::pair{'A', 'C'}, std::pair{'C', 'A'}}) {
    EXPECT_EQ(Sendable(game, sender, receiver), std::vector{Peace}) << sender << " to " << receiver;
  }
  // The older offer must still be found after the lists have grown for C.
  EXPECT_TRUE(game.Of('A').HasSentOffer(Gift, game['B']));

  game.SaveAndReload();
  for (const auto& [sender, receiver] : {std::pair{'A', 'C'}, std::pair{'C', 'A'}}) {
    EXPECT_EQ(Sendable(game, sender, receiver), std::vector{Peace}) << sender << " to " << receiver;
  }
  EXPECT_FALSE(game.Of('A').HasSentOffer(Gift, game['B'])) << "offers are not saved";
  EXPECT_FALSE(game.Of('C').HasSentOffer(War, game['A']));
}

TEST(SendRules, AnyAllianceOrWarElsewhereRulesOutANewAlliance) {
  DiplomacyWorld game({"ABCDE"});
  game.Sign(Alliance, 'A', 'B');
  game.Sign(War, 'D', 'E');
  for (const char other : {'A', 'D'}) {
    EXPECT_FALSE(ContractGeneral::CanBeSent(Alliance, game['C'], game[other]));
    EXPECT_FALSE(ContractGeneral::CanBeSent(Alliance, game[other], game['C']));
    // B has an alliance to invite into, but A is already in it and D is at war. C below fits,
    // while C itself has no alliance into which it could invite B.
    EXPECT_FALSE(ContractAlliance::CanBeInvite(game['B'], game[other]));
  }
  EXPECT_TRUE(ContractAlliance::CanBeInvite(game['B'], game['C']));
  EXPECT_FALSE(ContractAlliance::CanBeInvite(game['C'], game['B']));
}

TEST(ContractWar, BreaksTheWarningsReceivedAndDividesTheWorld) {
  DiplomacyWorld game({"ABCDEF"});
  // With 12 for the war itself, the other 4 of the 16 come from the two warnings that A breaks.
  game.Rules(War).AggroForSender = 12;
  game.Sign(Warning, 'C', 'A');
  game.Sign(Warning, 'D', 'A');
  game.Sign(Warning, 'A', 'E');
  game.SetRelation('E', 'B', 40);
  game.SetRelation('F', 'B', -40);
  game.Sign(War, 'A', 'B');

  EXPECT_EQ(game.Of('A').Aggressiveness, 16);
  EXPECT_EQ(game.Relation('A', 'C'), -25);
  EXPECT_EQ(game.Relation('A', 'D'), -25);
  // E likes B and turns against the attacker, and F dislikes B and warms to it. The warning that A
  // itself sent to E is not broken by this war.
  EXPECT_EQ(game.Relation('A', 'E'), -10);
  EXPECT_EQ(game.Relation('A', 'F'), 10);
  EXPECT_EQ(game.Of('A').CountActiveContracts(Warning), 1);
  EXPECT_TRUE(game.Share(Warning, 'A', 'E'));
}

TEST(ContractWar, ACascadeGivesEachPairOfTwoAlliancesOneWarThatOutlastsSavingAndASeparatePeace) {
  DiplomacyWorld game({"ABCDEF"});
  game.PlayAs('B');
  game.Sign(Alliance, 'A', 'B');
  game.Of('E').Accept(
      *game.Of('D').Invite(static_cast<ContractAlliance&>(game.Sign(Alliance, 'C', 'D')), game['E']));
  game.Play();
  game.SaveAndReload();
  // Reads the contracts through the game at each call, because SaveAndReload replaces the world
  // and its contracts.
  const auto wars = [&] {
    std::vector<std::string> pairs;
    for (const auto& contract : game->GetAllContracts()) {
      if (contract->Kind() == War) pairs.push_back(Letters(contract->Members()));
    }
    return pairs;
  };

  // One declaration is enough: the two members of the one alliance and the three of the other make
  // 2 * 3 = 6 wars.
  game.Send(War, 'A', 'C');
  game.Play();
  EXPECT_THAT(game.Interface.Popups, testing::Contains(HasSubstr("Our whole alliance is now in a war")));
  game.SaveAndReload();
  EXPECT_THAT(wars(), UnorderedElementsAreArray({"AC", "AD", "AE", "BC", "BD", "BE"}));

  // The separate peace ends the war of B and D alone, and the alliances stay as they are.
  game.Sign(Peace, 'D', 'B');
  game.Play();
  EXPECT_THAT(wars(), UnorderedElementsAreArray({"AC", "AD", "AE", "BC", "BE"}));
  EXPECT_TRUE(game.Share(Alliance, 'E', 'C'));
}

// The cascade must not need a call for each pair of the two sides: on this stack a nested call for each of
// the 1,600 wars would run out.
TEST(ContractWar, ACascadeBetweenGreatAlliancesNeedsLittleStack) {
  constexpr int Members = 40;
  DiplomacyWorld game({"AB"});
  for (const char founder : {'A', 'B'}) {
    std::vector<Nation*> members{&game[founder]};
    for (int i = 1; i < Members; ++i) members.push_back(&game->CreateNation(fmt::format("{}{}", founder, i)));
    // An alliance begins with an offer between two nations, and the others can join only by
    // invitation, so the first two members are handled before the loop.
    const auto offer = members[0]->Diplomacy.Send(Alliance, *members[1]);
    members[1]->Diplomacy.Accept(*offer);
    auto& alliance = static_cast<ContractAlliance&>(*offer->RelatedContract);
    for (int i = 2; i < Members; ++i)
      members[i]->Diplomacy.Accept(*members[0]->Diplomacy.Invite(alliance, *members[i]));
  }

  pthread_attr_t smallStack;
  pthread_attr_init(&smallStack);
  // The limit is set through pthread because std::thread offers no way to choose the size of a
  // stack.
  pthread_attr_setstacksize(&smallStack, 256 * 1024);
  pthread_t thread;
  const auto declare = [](void* world) -> void* {
    // Sending alone creates the contracts of the whole cascade, as nothing is accepted here before
    // they are counted.
    static_cast<DiplomacyWorld*>(world)->Send(War, 'A', 'B');
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &smallStack, declare, &game), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&smallStack);

  EXPECT_EQ(std::ranges::count_if(game->GetAllContracts(),
                                  [](const auto& contract) { return contract->Kind() == War; }),
            Members * Members);
}

TEST(ContractAlliance, LeavingSendsTheTroopsOfBothSidesHome) {
  DiplomacyWorld game({"AAABBBCD"});
  auto& alliance = static_cast<ContractAlliance&>(game.Sign(Alliance, 'A', 'B'));
  game.Of('C').Accept(*game.Of('A').Invite(alliance, game['C']));
  // With its one province held by D, C has nowhere to send its corps, which stands on A's land.
  game.Occupy('D', {6});
  const Corps& leaver = game.AddCorps('A', game.At(5));
  const Corps& guest = game.AddCorps('B', game.At(0));
  const Corps& atHome = game.AddCorps('B', game.At(3));
  game.AddCorps('C', game.At(2));

  game.Of('A').Cancel(alliance);
  EXPECT_EQ(&leaver.GetPlace(), &game.At(1));
  EXPECT_EQ(&guest.GetPlace(), &game.At(4));
  // Both corps that were sent home lose all their Org, while the one that already stood on its own
  // land keeps it.
  EXPECT_EQ(leaver.GetOrg() + guest.GetOrg(), 0);
  EXPECT_GT(atHome.GetOrg(), 0);
  EXPECT_FALSE(game->HasCorps(game['C'])) << "it has no province to return to";
  // A began the alliance, so its leaving passes that role to B, and the alliance goes on with C.
  EXPECT_EQ(alliance.Initiator, &game['B']);
  EXPECT_TRUE(game.Share(Alliance, 'C', 'B'));
  EXPECT_FALSE(game.Share(Alliance, 'B', 'A'));
}

TEST(ContractGift, MovesATwentiethOfEachTradableResource) {
  DiplomacyWorld game({"AB"});
  game['A'].IncreaseResource(ResourceKind::Metal, 200);
  game['A'].IncreaseResource(ResourceKind::Money, 40);
  game['A'].UpdateNationalResources();
  game.Sign(Gift, 'A', 'B');
  // A twentieth of 200 Metal is 10, which leaves 190, and a twentieth of 40 Money is 2.
  EXPECT_FLOAT_EQ(game.At(0).GetResource(ResourceKind::Metal).Amount, 190);
  EXPECT_FLOAT_EQ(game.At(1).GetResource(ResourceKind::Metal).Amount, 10);
  EXPECT_FLOAT_EQ(game['B'].ResourceMoney.Amount, 2);
}

TEST(ContractTemplates, DataThatWouldBreakTheRulesIsRefused) {
  const std::string shipped = ReadFile(ShippedData().Folder / "contracts.xml");
  const TemporaryFolder folder;
  const std::array<std::string, 3> damages[]{{R"( notDeniable="true")", "", "notDeniable"},
                                             {R"( infinite="true")", R"( duration="3")", "must be infinite"},
                                             {R"( singleton="true")", "", "singleton"},
                                             {R"(duration="10")", R"(infinite="true")", "peace must not"},
                                             {"<war ", R"(<war canBeCancelled="true" )", "cancellable"},
                                             {R"(name="Gift")", R"(name="War")", "has this name"}};
  for (const auto& [sound, damaged, complaint] : damages) {
    // A fresh copy for each case, so that the damages do not add up. If the sound text is not
    // found, replace throws, so a case cannot pass by changing nothing.
    std::string text = shipped;
    WriteFileSafely(folder.Path() / "contracts.xml", text.replace(text.find(sound), sound.size(), damaged));
    EXPECT_THAT([&] { ReadContractTemplates(folder.Path() / "contracts.xml"); },
                testing::ThrowsMessage<Error>(HasSubstr(complaint)));
  }
}

// The player reads these before signing, so retuning a number must not leave the old one in the text.
TEST(ContractTemplates, TheImpactTextsQuoteTheShippedNumbers) {
  for (const ContractTemplate& contract : ShippedData().Contracts) {
    for (const float number :
         {contract.AggroForSender, contract.RelationPlusWhenAccept, contract.RelationPlusWhenRefuse}) {
      // A zero has no effect that the text would have to mention.
      if (number == 0) continue;
      // The sign is dropped, as the words carry it, and the character after the number must not be
      // a digit: a 5 is not satisfied by "by 50".
      EXPECT_THAT(contract.MessageForPopup,
                  testing::ContainsRegex(fmt::format("by {}[^0-9]", std::abs(number))));
    }
  }
}

}  // namespace
}  // namespace hexfront
