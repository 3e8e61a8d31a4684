/*
 * Checks the world's bookkeeping on tiny maps: who owns and controls a province, the figures
 * derived from that, and the full removal of a nation. The last test damages a sound world in one
 * place at a time and expects the invariant check to name the fault.
 */
#include <gmock/gmock.h>

#include "rules/economy/MarketController.h"
#include "support/TestWorld.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(WorldController, OnlyARealChangeOfHandsPutsTheWorldOutOfDate) {
  TestWorld game({"AAB"});
  const auto stamp = game->DirtyStamp();

  game->SetProvinceOwner(game.At(0), &game['A']);
  // Setting the same owner again still moves the province to the end of the list, from 0, 1 to 1,
  // 0, though the stamp stays.
  EXPECT_THAT(game->GetOwnedProvinces(game['A']), ElementsAre(&game.At(1), &game.At(0)));
  // With false as the last argument even a real change of controller leaves the stamp alone. B
  // then controls At(0) without owning it, so the province is missing from the list below.
  game->SetProvinceController(game.At(0), &game['B'], false);
  EXPECT_EQ(game->DirtyStamp(), stamp);
  EXPECT_THAT(game->GetOwnedAndControlledProvinces(game['B']), ElementsAre(&game.At(2)));

  game->SetProvinceOwner(game.At(2), nullptr);
  EXPECT_NE(game->DirtyStamp(), stamp);
  EXPECT_EQ(game->CountOwnedProvinces(game['B']), 0);
  CheckInvariants(game.World());
}

TEST(WorldController, TheCentralProvinceIsTheFirstNearestToTheMiddleOfTheFreeLand) {
  TestWorld game({"AAAAB"});
  // A's land spans columns 0 to 3 with its middle at 1.5. Columns 1 and 2 are equally near, and
  // the first one wins.
  EXPECT_EQ(game->GetCentralProvince(game['A']), &game.At(1));

  game->SetProvinceController(game.At(0), &game['B']);
  EXPECT_EQ(game->GetCentralProvince(game['A']), &game.At(2));

  game->SetProvinceController(game.At(4), &game['A']);
  // B still controls At(0) but owns only At(4), now held by A. No province is both owned and
  // controlled by B, so there is no centre.
  EXPECT_EQ(game->GetCentralProvince(game['B']), nullptr);
}

TEST(WorldController, ArmyOrganisationIsTruncatedCorpsByCorps) {
  TestWorld game({"A"});
  for (int i = 0; i < 2; ++i) game.AddCorps('A', game.At(0)).Divisions[0]->Organisation = 10.75f;
  // 10 + 10: adding first would give 21.5 and so 21.
  EXPECT_EQ(game->GetTotalArmyOrg(game['A']), 20);
}

TEST(WorldController, ADeletedNationLeavesNothingBehind) {
  TestWorld game({"AABBC"});
  Nation& doomed = game['A'];
  game.PlayAs('C');
  game->Player().AddContractToAutoAccept(doomed, "Alliance");
  game.AddCorps('A', game.At(0));
  const Ref<ContractGeneral> war = &game.Sign(ContractKind::War, 'A', 'B');
  doomed.Diplomacy.Send(ContractKind::NonAggression, game['C']);
  doomed.Production.BuildElse(doomed.Production.TemplateICBM);
  game->Market().CreateOffer(doomed);
  game['B'].Aims.AddLocal<LocalAimConquer>(doomed);
  game->SetProvinceController(game.At(1), &game['B']);
  game->SetProvinceController(game.At(2), &doomed);

  game->DeleteNation(doomed);
  EXPECT_TRUE(war.Get()) << "it stays until the end of the round";
  game->RemoveDestroyed();

  EXPECT_EQ(game->GetNationByUID("A"), nullptr);
  EXPECT_THAT(game->DeletedNations(), ElementsAre(&doomed));
  EXPECT_EQ(game.At(0).OwnedBy(), nullptr);
  EXPECT_EQ(game.At(0).ControlledBy(), nullptr);
  // Land held by someone else goes to its controller, land that the deleted nation merely held
  // returns to its owner, and At(0), which was wholly its own, is left with nobody.
  EXPECT_EQ(game.At(1).OwnedBy(), &game['B']);
  EXPECT_EQ(game.At(2).ControlledBy(), &game['B']);
  EXPECT_THAT(game->CorpsList(), IsEmpty());
  EXPECT_THAT(game->GetAllContracts(), IsEmpty());
  EXPECT_THAT(game->Market().Offers(), IsEmpty());
  EXPECT_THAT(doomed.Production.CurrentlyBuilding, IsEmpty());
  EXPECT_THAT(game['B'].Aims.Local(), IsEmpty());
  EXPECT_THAT(game['C'].Diplomacy.IncomingMessages(), IsEmpty());
  EXPECT_FALSE(game->Player().HasContractInAutoAccept(doomed, "Alliance"));
  CheckInvariants(game.World());
}

TEST(Invariants, NameWhatIsBroken) {
  const std::pair<void (*)(TestWorld&), const char*> cases[] = {
      {[](TestWorld& game) { game.At(0).Neighbours.Clear(); }, "one-sided"},
      {[](TestWorld& game) { game->SetProvinceOwner(game.At(2), &game['A']); }, "water is held"},
      {[](TestWorld& game) { game.AddCorps('A', game.At(0), 0); }, "no division"},
      {[](TestWorld& game) { game['A'].ResourceMoney.Amount = -1; }, "national figure"},
      {[](TestWorld& game) { game['A'].IncreaseResource(ResourceKind::Oil, 1); }, "sum of its provinces"},
  };
  for (const auto& [harm, fault] : cases) {
    TestWorld game({"AB~"});
    // The harm comes after the round, so that no rule of the game can mend or react to it before
    // the check.
    game.Play();
    harm(game);
    EXPECT_THAT([&] { CheckFinishedRound(game.World()); }, ThrowsMessage<Error>(HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace hexfront
