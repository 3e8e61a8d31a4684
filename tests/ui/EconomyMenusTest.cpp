/*
 * Drives the menus for industry, research, production and province enhancements by taps, and
 * compares their texts with the nation's state. The fixture sets up one nation with round figures
 * and starts the game, so a test may change stocks, shares or levels directly and then open the
 * menu that shows them. Most figures follow from 100 industry points: a share of 0.3 is 30 points,
 * and the one division's need of 60 points caps the supplies at 0.6. Rounds are played only after
 * the open menu is closed.
 */
#include <gmock/gmock.h>

#include "base/Numbers.h"
#include "screens/TestGame.h"
#include "support/TestArmies.h"
#include "ui/hud/Panel_Controlmenu.h"

namespace hexfront {
namespace {

using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;
using testing::StartsWith;

// The player has 100 industry points and 1000 of every stock. Its one division needs 60 points of supplies,
// and another takes 10 metal and, for two rounds, 3 points.
class EconomyMenus : public testing::Test {
protected:
  static GameData RoundData() {
    GameData data = ArmyData();
    data.Settings.MoneyPerCivilEcoIP = 2;
    data.Settings.CostsCivilEcoMetalPerIP = data.Settings.CostsSuppliesMetalPerIP = 0.5f;
    for (DivisionTemplate& division : data.Divisions) {
      // Start and end values are the same, so research does not alter the need.
      division.Start.SupplyUsage = division.End.SupplyUsage = 60;
      division.Buildable.CostsMetal = 10;
      division.Buildable.CostsIndustryPerRound = 3;
      division.Buildable.RoundsToBuild = 2;
    }
    for (TechnologyTemplate& technology : data.Technologies) {
      technology.NeededTime = 5;
      technology.MoneyCostsPerRound = 2;
    }
    return data;
  }

  EconomyMenus() {
    TestWorld world({"AAB"}, RoundData());
    world.PlayAs('A').Industry.SetShares({.Production = 1});
    world.AddCorps('A', world.At(1));
    game.Play(world);

    ProvinceEnhancement& factories = game.At(0).GetEnhancement(EnhancementKind::Industry);
    // Fills the points up to 100, counting one point for each level added. The level may pass the
    // enhancement's maximum by this.
    factories.Level += 100 - TruncateToInt(Us().ResourceIndustry.Amount);
    factories.Calculate();
    for (const ResourceKind kind : TradableResources) SetStock(kind, 1000);
    SetStock(ResourceKind::Manpower, 1000);
    SetSplit(0.3f, 0.3f, 0.4f);
  }

  Nation& Us() { return game.Played(); }

  // Takes away all there is before adding the amount, so the stock is set and not increased. The
  // panel must be refreshed because the change does not come from a menu.
  void SetStock(ResourceKind kind, float amount) {
    Us().ReduceResource(kind, Us().GetResource(kind).Amount);
    Us().IncreaseResource(kind, amount);
    game->RefreshNationPanel();
  }

  void SetSplit(float civil, float supplies, float production) {
    Us().Industry.SetShares({civil, supplies, production});
  }

  std::vector<float> Split() {
    const IndustryShares& shares = Us().Industry.Shares();
    return {shares.CivilEco, shares.Supplies, shares.Production};
  }
  // A finger lands on whole pixels.
  static auto IsSplit(float civil, float supplies, float production) {
    return Pointwise(FloatNear(0.003f), std::vector{civil, supplies, production});
  }

  // Orders divisions of the first kind directly, without opening the production menu; each needs 3
  // points a round.
  void Queue(int count) {
    const Division& pattern = *Us().Production.BuildableDivisions[0]->GetDivision();
    for (int i = 0; i < count; ++i) Us().Production.BuildDivision(pattern);
  }

  void CloseAndPlay(int rounds) {
    game.Tap("close");
    for (int i = 0; i < rounds; ++i) {
      game.Tap("end-round");
      game.AwaitRound();
      game.DismissPopups();
    }
  }

  void TapTechnology(TechKind kind) {
    const auto& all = Us().Research.Technologies;
    const auto entry =
        std::ranges::find(all, &Us().Research.GetTech(kind), &std::unique_ptr<Technology>::get);
    // The tile has the same number as the technology's place in the nation's list.
    game.Tap(fmt::format("technologies/{}", entry - all.begin()));
  }

  void OpenEnhancements() {
    game.TapProvince(game.At(0));
    game.Tap("build");
  }

  bool HasColor(std::string_view path, std::string_view color) {
    return game.Find(path).GetColor() == game.Find(path).ThemeColor(color);
  }

  TestGame game;
};

TEST_F(EconomyMenus, OneSliderMovesTheOthersWithinTheLockAndTheCap) {
  // Raising a share takes the full rise from each free slider, so production from 0.4 to 0.6
  // leaves 0.1, 0.1 and 0.6, with 0.2 unassigned. Lowering it splits what is freed: 0.4 to 0.2
  // gives both others 0.1 more.
  const struct {
    std::string Locked;
    std::string Moved;
    float To;
    float Civil, Supplies, Production;
  } cases[] = {
      {"", "production", 0.2f, 0.4f, 0.4f, 0.2f},
      {"", "production", 0.6f, 0.1f, 0.1f, 0.6f},
      {"", "supplies", 0.9f, 0.15f, 0.6f, 0.25f},
      {"supplies", "production", 0.9f, 0, 0.3f, 0.7f},
      {"supplies", "supplies", 0.5f, 0.3f, 0.3f, 0.4f},
      {"civil-economy", "supplies", 0.1f, 0.3f, 0.1f, 0.6f},
      {"production", "civil-economy", 0.5f, 0.5f, 0.1f, 0.4f},
      {"civil-economy", "production", 0, 0.3f, 0.6f, 0.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} to {}, locked: {}", c.Moved, c.To, c.Locked));
    SetSplit(0.3f, 0.3f, 0.4f);
    game.Tap("open-industry");
    // Closing the menu drops the lock, so each case sets its own.
    if (!c.Locked.empty()) game.Tap(c.Locked + "/lock");
    game.SlideTo(c.Moved + "/share", c.To);
    EXPECT_THAT(Split(), IsSplit(c.Civil, c.Supplies, c.Production));
    EXPECT_EQ(game.IsShown("unassigned"), c.Civil + c.Supplies + c.Production < 0.99f);
    EXPECT_EQ(game.TextOf("supplies/points").ends_with(" (max.)"), c.Supplies == 0.6f);
    game.Tap("close");
  }
}

TEST_F(EconomyMenus, ANeededButtonMeetsTheNeedAndReleasesTheLock) {
  Queue(2);
  game.Tap("open-industry");
  // Supplies get 30 of the 60 points that they need.
  EXPECT_EQ(game.TextOf("supplies/efficiency"), "Army efficiency: 50%.");
  EXPECT_TRUE(game.IsShown("supplies/warning"));

  game.Tap("supplies/lock");
  EXPECT_EQ(game.TextOf("supplies/lock"), "Locked");
  // On a locked slider the first tap only releases the lock; the second one moves the share.
  game.Tap("supplies/needed");
  EXPECT_THAT(Split(), IsSplit(0.3f, 0.3f, 0.4f));
  EXPECT_EQ(game.TextOf("supplies/lock"), "Lock");
  game.Tap("supplies/needed");
  EXPECT_THAT(Split(), IsSplit(0.15f, 0.6f, 0.25f));
  EXPECT_EQ(game.TextOf("supplies/points"), "60.00 (max.)");
  EXPECT_FALSE(game.IsShown("supplies/warning"));

  game.Tap("civil-economy/lock");
  // Only one slider is locked at a time: this takes the lock away from the civil economy, which
  // can then receive what production frees.
  game.Tap("supplies/lock");
  game.Tap("production/needed");
  // Two divisions need 6 points. Production falls from 0.25 to 0.06, and the 0.19 go to the civil
  // economy: 0.15 + 0.19 = 0.34.
  EXPECT_THAT(Split(), IsSplit(0.34f, 0.6f, 0.06f));
  EXPECT_EQ(game.TextOf("production/efficiency"), "Our production efficiency is at 100%.");
  // 34 points bring 2 money each, and the 34 + 60 points below use half a metal each, which makes
  // 47.
  EXPECT_EQ(game.TextOf("money/amount"), "68.00");
  EXPECT_EQ(game.TextOf("stock-metal/rate"), "-47.0");
}

// 60 points of supplies and 45 of production out of 100: "Needed" moves its slider as the player would, and
// the coupling then runs once more to hand out what that move left unassigned. The nation panel beside the
// menu shows the rates of each new split at once.
TEST_F(EconomyMenus, NeededButtonsCoupleLikeAMoveAndTheNationPanelFollows) {
  Queue(15);
  SetSplit(0.5f, 0.1f, 0.4f);
  game.Tap("open-industry");
  // 100 points at half a metal each, for the civil economy and the supplies only.
  const auto metalRate = [&] { return FixedText(-50 * (Split()[0] + Split()[1]), 1); };

  game.Tap("supplies/needed");
  // The rise of 0.5 first takes both others to 0, and the 0.4 left over are then split into 0.2
  // each.
  EXPECT_THAT(Split(), IsSplit(0.2f, 0.6f, 0.2f));
  EXPECT_EQ(game.TextOf("stock-metal/rate"), metalRate());
  game.Tap("production/needed");
  // The rise of 0.25 leaves 0 and 0.35, and the 0.2 left over are split into 0.1 each.
  EXPECT_THAT(Split(), IsSplit(0.1f, 0.45f, 0.45f));
  EXPECT_EQ(game.TextOf("stock-metal/rate"), metalRate());
}

TEST_F(EconomyMenus, RoundingNeverLeavesAMetNeedShort) {
  game.Tap("open-industry");
  game.Tap("supplies/needed");
  // Twelve divisions need 36 points, which still fit into the 40 that the supplies leave free.
  for (int queued = 1; queued <= 12; ++queued) {
    game.Tap("close");
    Queue(1);
    game.Tap("open-industry");
    game.Tap("supplies/lock");
    game.Tap("production/needed");
    // Balancing the shares must not push production just below its need, such as 2.999 points for
    // 3.
    Us().Industry.BalanceIPAfterIncrease();
    EXPECT_FALSE(LacksIndustryPoints(Us())) << queued;
  }
}

// Supplies at their cap and production above its need: production's "Needed" hands what it frees to the
// other two, and the supplies come back to their cap by sums that may end a rounding error below it. The
// menu still says that they are at it.
TEST_F(EconomyMenus, SuppliesAtTheirCapAreShownSoWhenProductionFallsToItsNeed) {
  Queue(1);
  ProvinceEnhancement& factories = game.At(0).GetEnhancement(EnhancementKind::Industry);
  for (int more = 0; more < 40; ++more) {
    const float total = Us().ResourceIndustry.Amount;
    // At a total of 100 the shares are 0.3, 0.6 and 0.1, so production has 10 points and needs 3.
    SetSplit(0.3f, 60 / total, 0.7f - 60 / total);
    game.Tap("open-industry");
    game.Tap("production/needed");
    EXPECT_THAT(game.TextOf("supplies/points"), testing::EndsWith(" (max.)")) << total;
    game.Tap("close");
    // Another level changes the total, so each pass divides by a different number and rounds
    // differently.
    ++factories.Level;
    factories.Calculate();
    Us().UpdateNationalResources();
  }
}

TEST_F(EconomyMenus, OpeningTheIndustryMenuKeepsAShareAboveTheCap) {
  SetSplit(0.1f, 0.8f, 0.1f);
  game.Tap("open-industry");
  // The slider shows the cap of 0.6, but merely opening the menu must not write that back to the
  // nation's share of 0.8.
  EXPECT_NEAR(game.Find<Slider>("supplies/share").Value(), 0.6f, 1e-4f);
  EXPECT_THAT(Split(), IsSplit(0.1f, 0.8f, 0.1f));
}

TEST_F(EconomyMenus, ResearchIsStartedFollowedAndCancelled) {
  const Technology& mining = Us().Research.GetTech(TechKind::Metal);
  game.Tap("open-research");
  TapTechnology(TechKind::Metal);
  game.Tap("research");
  EXPECT_EQ(game.TextOf("total/amount"), "2.00");
  CloseAndPlay(3);

  game.Tap("open-research");
  // Three of the five rounds that a level takes.
  EXPECT_EQ(game.TextOf("progress"), "60%");
  CloseAndPlay(2);
  EXPECT_EQ(mining.Level, 1);

  game.Tap("open-research");
  TapTechnology(TechKind::Metal);
  // The button is there because research goes on to the next level by itself once a level is
  // finished.
  game.Tap("cancel");
  EXPECT_FALSE(mining.Active());
  EXPECT_EQ(game.TextOf("total/amount"), "0.00");
  TapTechnology(TechKind::Metal);
  EXPECT_FALSE(game.IsShown("details"));
}

TEST_F(EconomyMenus, LockedAndFinishedTechnologiesHaveNoButton) {
  Technology& mining = Us().Research.GetTech(TechKind::Metal);
  mining.Level = mining.Template().MaxLevel;
  game.Tap("open-research");
  // The first is at its maximum and the second still lacks a required technology. The order
  // matters: the description read below belongs to the last one tapped.
  for (const TechKind kind : {TechKind::Metal, TechKind::AdvancedIndustry}) {
    TapTechnology(kind);
    EXPECT_FALSE(game.IsShown("research") || game.IsShown("cancel"));
  }
  const TechnologyTemplate& required = Us().Research.GetTech(TechKind::EarlyIndustry).Template();
  EXPECT_THAT(game.TextOf("description"), StartsWith(fmt::format("Required:\n'{}' Level {}\nEffects:\n",
                                                                 required.TechName, required.MaxLevel)));
}

TEST_F(EconomyMenus, BuildingMoreStopsAtFourOrWhenAStockRunsOut) {
  SetStock(ResourceKind::Metal, 65);
  game.Tap("open-production");
  EXPECT_EQ(game.TextOf("queue-caption"), "Currently building");
  game.Tap("options/0");
  // One tap orders up to four. At 10 metal each that leaves 25 of 65, so the second tap gets only
  // two more and leaves 5.
  game.Tap("build-more");
  EXPECT_EQ(game.TextOf("queue-caption"), "Currently building (4)");
  game.Tap("build-more");
  EXPECT_EQ(game.TextOf("queue-caption"), "Currently building (6)");
  EXPECT_EQ(game.TextOf("stock-metal/amount"), "5.0");
  EXPECT_EQ(game.TextOf("build"), "Missing resources");
  EXPECT_FALSE(game.IsShown("build-more"));

  game.Tap("options/1");
  EXPECT_TRUE(HasColor("costs/metal/amount", "bad"));
  EXPECT_TRUE(HasColor("costs/manpower/amount", "good"));
}

// An ordered row stays selected, with its figures cleared until it is tapped again, and the button then
// answers to the stocks that the order has left.
TEST_F(EconomyMenus, AnOrderedRowStaysSelectedWithoutItsFigures) {
  // Enough for one order of 10, but not for another from the 5 that remain.
  SetStock(ResourceKind::Metal, 15);
  game.Tap("open-production");
  game.Tap("options/0");
  ASSERT_EQ(game.TextOf("costs/metal/amount"), "10.0");
  ASSERT_EQ(game.TextOf("soft-attack/value"), "10");
  game.Tap("build");
  EXPECT_TRUE(game.Find<Button>("options/0").IsSelected());
  EXPECT_EQ(game.TextOf("selection/name"), "Rifles (1)");
  for (const char* figure : {"description", "soft-attack/value", "supply-usage/value", "needs-oil/value",
                             "costs/metal/amount", "costs/industry/amount", "costs/rounds/amount"}) {
    EXPECT_EQ(game.TextOf(figure), "") << figure;
  }
  EXPECT_EQ(game.TextOf("build"), "Missing resources");
  EXPECT_FALSE(game.Find<Button>("build").IsInteractable());
  EXPECT_FALSE(game.IsShown("build-more"));
}

TEST_F(EconomyMenus, CancellingRefundsAndMovesOnToTheHeadOfTheQueue) {
  game.Tap("open-production");
  for (const char* option : {"options/0", "options/1", "options/2"}) {
    game.Tap(option);
    game.Tap("build");
  }
  // Removes the order in the middle, so the selection has to move to the head and not merely stay
  // at the same row.
  game.Tap("queue/1");
  EXPECT_EQ(game.TextOf("build"), "Cancel");
  EXPECT_FALSE(game.IsShown("build-more"));
  game.Tap("build");
  EXPECT_EQ(game.TextOf("queue"), "Rifles (1) (0%) Border Guards (1) (0%)");
  EXPECT_EQ(game.TextOf("selection/name"), "Rifles (1)");
  EXPECT_EQ(game.TextOf("costs/metal/amount"), "10.0");
  // Each tap cancels the order at the head, until the queue is empty and nothing is left to
  // select.
  game.Tap("build");
  game.Tap("build");
  EXPECT_FALSE(game.IsShown("selection"));
  EXPECT_EQ(game.TextOf("stock-metal/amount"), "1000.0");

  game.Tap("options/0");
  EXPECT_EQ(game.TextOf("build"), "Build");
}

TEST_F(EconomyMenus, ADivisionIsBuiltAndPlaced) {
  game.Tap("open-production");
  game.Tap("options/0");
  EXPECT_EQ(game.TextOf("level"), "Technology level 1");
  game.Tap("build");
  CloseAndPlay(1);
  game.Tap("open-production");
  // One of the two rounds is done.
  EXPECT_EQ(game.TextOf("queue"), "Rifles (1) (50%)");
  CloseAndPlay(1);
  game.Tap("requests/0");
  game.TapProvince(game.At(0));
  // The division from the start stands in column 1, so the one counted here is the new one.
  EXPECT_EQ(game.At(0).CountCorps(), 1);
}

TEST_F(EconomyMenus, TheMissileIsOfferedOnceUnlockedAndHasNoAttributes) {
  game.Tap("open-production");
  // The three kinds of division take rows 0 to 2; the missile follows them only when unlocked.
  EXPECT_FALSE(game.IsShown("options/3"));
  game.Tap("close");
  Us().Production.TemplateICBM.Locked = false;
  game.Tap("open-production");
  game.Tap("options/3");
  EXPECT_EQ(game.TextOf("description"), game.Data.TemplateICBM.Information);
  EXPECT_FALSE(game.IsShown("attributes"));
  EXPECT_FALSE(game.IsShown("level"));
  game.Tap("build");
  EXPECT_THAT(game.TextOf("queue"), HasSubstr(game.Data.TemplateICBM.BuildName));
}

TEST_F(EconomyMenus, AnEnhancementIsBuiltUpToItsMaximum) {
  ProvinceEnhancement& fortress = game.At(0).GetEnhancement(EnhancementKind::Fortress);
  const int maxLevel = fortress.Template().MaxLevel;
  fortress.Level = maxLevel - 1;
  OpenEnhancements();
  game.Tap("enhancements/3");
  game.Tap("details/build");
  // The first order already leads to the maximum, so the second tap must add nothing and the count
  // stays at +1.
  game.Tap("details/build");
  EXPECT_EQ(game.TextOf("enhancements/3/level"), fmt::format("{}/{} (+1)", maxLevel - 1, maxLevel));
  EXPECT_EQ(game.TextOf("details/build"), "Max. level reached");
  CloseAndPlay(fortress.Template().Buildable.RoundsToBuild);
  EXPECT_EQ(fortress.Level, maxLevel);
  EXPECT_TRUE(Us().Production.CurrentlyBuilding.empty());
}

TEST_F(EconomyMenus, AnEnhancementAboveItsMaximumOrBeyondOurMeansIsNotBuilt) {
  for (const ResourceKind kind : TradableResources) SetStock(kind, 0);
  OpenEnhancements();
  // All stocks are empty, yet the first tile names its level: the maximum is reported before
  // missing resources.
  for (const auto& [tile, refusal] : {std::pair{"enhancements/1", "Max. level reached"},
                                      std::pair{"enhancements/3", "Missing resources"}}) {
    game.Tap(tile);
    EXPECT_EQ(game.TextOf("details/build"), refusal);
    game.Tap("details/build");
  }
  EXPECT_TRUE(Us().Production.CurrentlyBuilding.empty());
}

}  // namespace
}  // namespace hexfront
