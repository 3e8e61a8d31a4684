/*
 * Checks that research spends money, raises levels and passes their effects on to locks, national
 * factors and divisions. DoNextRound charges each active technology in list order and counts down
 * its time; a finished level then unlocks what depended on it and modernises the nation's
 * divisions. The tests either play whole rounds, set levels and reload, or use the helper below to
 * finish one level at a time.
 */
#include <gmock/gmock.h>

#include "support/EconomyWorld.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

// Sets the remaining time to one round and hands over the price of exactly that round. No other
// technology may be active, since one earlier in the list would take the money first.
void ResearchOneLevel(Nation& nation, TechKind kind) {
  Technology& technology = nation.Research.GetTech(kind);
  technology.SetActive(true);
  technology.TimeLeft = 1;
  Give(nation, {.Money = technology.Template().MoneyCostsPerRound});
  nation.Research.DoNextRound();
}

TEST(Research, MoneyThatRunsShortGoesToTheFirstInTheList) {
  TestWorld game({"AB"}, EconomyData());
  Research& research = game['A'].Research;
  // The second is switched on before the first to show that the place in the list decides, not the
  // order of activation. Each costs 3, so 5 money pay for one and the remaining 2 stay unspent.
  research.Technologies[1]->SetActive(true);
  research.Technologies[0]->SetActive(true);
  Give(game['A'], {.Money = 5});

  research.DoNextRound();

  EXPECT_EQ(research.Technologies[0]->TimeLeft, 1);
  EXPECT_EQ(research.Technologies[1]->TimeLeft, 2);
  EXPECT_EQ(StocksOf(game['A']).Money, 2);
  EXPECT_EQ(research.GetFinalCosts(), 6);
}

TEST(Research, OnlyThePlayerGoesOnToTheNextLevelAndPrerequisitesOpenAtOnce) {
  GameData data = EconomyData();
  // The templates are changed before the world is built from them. One dependent technology needs
  // a single level of ICBM and the other all of its levels, which tells the two kinds of
  // prerequisite apart.
  TemplateOf(data, TechKind::ICBM).MaxLevel = 2;
  TemplateOf(data, TechKind::Metal).RequiresOneLevel = {TechKind::ICBM};
  TemplateOf(data, TechKind::Oil).RequiresFully = {TechKind::ICBM};
  TestWorld game({"AB"}, data);
  game.PlayAs('A');
  for (const char letter : {'A', 'B'}) {
    Give(game[letter], {.Money = 100});
    game[letter].Research.GetTech(TechKind::ICBM).SetActive(true);
  }

  // Three rounds finish the first level and leave the player halfway through the second. The
  // reload falls in between, so the progress has to be saved for the fourth round to complete it.
  game.Play(3);
  EXPECT_THAT(
      game.Interface.Popups,
      ElementsAre("Research complete: Sir,\n we have finished researching the following technology:\n" +
                  TemplateOf(data, TechKind::ICBM).TechName));
  game.SaveAndReload();
  game.Play();

  for (const char letter : {'A', 'B'}) {
    const Research& research = game[letter].Research;
    // B stops after level 1 because nobody carries on for it. That is enough for Metal, but not
    // for Oil or the ICBM in production, which both need the full level.
    const bool finished = letter == 'A';
    EXPECT_EQ(research.GetTech(TechKind::ICBM).Level, finished ? 2 : 1);
    EXPECT_FALSE(research.GetTech(TechKind::ICBM).Active());
    EXPECT_FALSE(research.GetTech(TechKind::Metal).Locked);
    EXPECT_EQ(research.GetTech(TechKind::Oil).Locked, !finished);
    EXPECT_EQ(game[letter].Production.TemplateICBM.Locked, !finished);
  }
}

TEST(Research, EveryBonusReachesItsOwnFactor) {
  TestWorld game({"AB"}, EconomyData());
  for (const auto& technology : game['A'].Research.Technologies) {
    if (!technology->Template().Placeholder()) technology->Level = 1;
  }
  for (TechnologyTemplate& technology : game.Data.Technologies) {
    // Giving each kind its own bonus makes a factor that reads the wrong technology stand out.
    technology.Bonus = static_cast<float>(static_cast<int>(technology.Kind) + 1) / 100;
  }
  // Levels and bonuses were written directly, past the usual research step, so the reload is what
  // works the factors out from them.
  game.SaveAndReload();

  const Research& r = game['A'].Research;
  // Some factors are 1 plus the bonus, such as 1.04 for the oil gain, while RecoveryFactor and the
  // BonusDef values are the bare bonus.
  EXPECT_THAT((std::vector{r.BonusIndustry, r.BonusMetalGain, r.BonusOilGain, r.BonusMaterialGain,
                           r.RecoveryFactor, r.InfOrgFactor, r.OffensiveFactor, r.DefensiveFactor,
                           r.BonusDefPlane, r.BonusDefForest, r.BonusDefMountains, r.BonusDefDesert}),
              testing::Pointwise(testing::FloatEq(), {1.03f, 1.03f, 1.04f, 1.05f, 0.11f, 1.07f, 1.08f, 1.09f,
                                                      0.24f, 0.25f, 0.26f, 0.27f}));
}

TEST(Research, ANewLevelReachesEveryDivisionOfItsArmButThoseInTheQueue) {
  TestWorld game({"A~B"}, EconomyData());
  Nation& nation = game['A'];
  Production& production = nation.Production;
  // This is a reference to the division that new orders are copied from, not a copy, so the checks
  // below see it change.
  const Division& pattern = *production.FindBuildableDivision("Foot")->GetDivision();
  production.BuildDivision(pattern);
  production.PlacableDivisions.push_back(pattern.Clone());
  const Division& onLand = *game.AddCorps('A', game.At(0)).Divisions[0];
  Division& atSea = *game.AddCorps('A', game.At(1)).Divisions[0];
  Division& tankAtSea = *game.AddCorps('A', game.At(1), 1, "Tank").Divisions[0];
  // A value well below the maximum of 50 reveals any refill or rescaling during the modernisation.
  atSea.Organisation = tankAtSea.Organisation = 20;
  EXPECT_EQ(nation.Research.GetTech(TechKind::Infantry).GetDescription(),
            "New division(s) available:\nOld guard");
  EXPECT_TRUE(production.FindBuildableDivision("Old guard")->Locked);

  ResearchOneLevel(nation, TechKind::Infantry);

  EXPECT_FALSE(production.FindBuildableDivision("Old guard")->Locked);
  EXPECT_TRUE(production.FindBuildableDivision("Tank")->Locked);
  EXPECT_EQ(pattern.SoftAttack, 20);
  EXPECT_EQ(production.PlacableDivisions[0]->SoftAttack, 20);
  // The division still being built keeps the 10 it was ordered with, unlike the finished one
  // waiting to be placed.
  EXPECT_EQ(production.CurrentlyBuilding[0]->GetDivision()->SoftAttack, 10);
  EXPECT_EQ(onLand.SoftAttack, 20);
  // At sea the new level is recorded, but the attack stays at the 1 that counts there instead of
  // rising to 20.
  EXPECT_EQ(atSea.Modernizer.CurrentLevel, 2);
  EXPECT_EQ(atSea.SoftAttack, 1);
  EXPECT_EQ(atSea.Organisation, 20);

  ResearchOneLevel(nation, TechKind::MilitaryEdTraining);
  // The training raises the maximum from 50 to 55 on land only; at sea it stays at 50.
  EXPECT_FLOAT_EQ(onLand.MaxOrganisation, 55);
  EXPECT_EQ(onLand.Organisation, 40);
  EXPECT_EQ(atSea.MaxOrganisation, 50);

  ResearchOneLevel(nation, TechKind::Vehicles);
  EXPECT_FALSE(production.FindBuildableDivision("Tank")->Locked);
  // Vehicles modernise the tank and leave the foot division at the level it already had.
  EXPECT_EQ(onLand.Modernizer.CurrentLevel, 2);
  EXPECT_EQ(tankAtSea.Organisation, 20) << "the share of organisation stays as it was at sea";
  EXPECT_EQ(tankAtSea.MaxOrganisation, 50);
}

}  // namespace
}  // namespace hexfront
