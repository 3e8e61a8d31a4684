#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "support/TestArmies.h"

namespace hexfront {
namespace {

// O owns the province, E is its enemy and A its ally. F fights E only, G fights both, N nobody. An occupier
// that is at war, but not with the owner, frees what it holds; one at war with nobody keeps it.
TEST(Province, TheTroopsStandingInItDecideWhoControlsIt) {
  struct Case {
    char Before;
    std::string_view Troops;
    char After;
  };
  const Case cases[] = {{'O', "E", 'E'},  {'O', "N", 'O'},  {'O', "EO", 'O'}, {'O', "OE", 'O'},
                        {'O', "AE", 'O'}, {'O', "EF", 'O'}, {'O', "FE", 'E'}, {'E', "", 'E'},
                        {'E', "N", 'E'},  {'E', "F", 'O'},  {'E', "G", 'G'},  {'E', "A", 'O'},
                        {'F', "F", 'O'},  {'N', "N", 'N'}};
  for (const auto& [before, troops, after] : cases) {
    TestWorld game({"OEAFGN"});
    for (const char* war : {"EO", "FE", "GE"}) game.Sign(ContractKind::War, war[0], war[1]);
    game['G'].Diplomacy.Send(ContractKind::War, game['O']);  // A declaration counts before it is received.
    game.Sign(ContractKind::Alliance, 'A', 'O');
    Province& province = game.At(0);
    game->SetProvinceController(province, &game[before]);
    for (const char nation : troops) game.AddCorps(nation, province);

    province.UpdateControllingNation();
    EXPECT_EQ(province.ControlledBy()->UID(), std::string(1, after)) << before << " then " << troops;
  }
}

TEST(Province, ThePlayerHearsWhatWasCapturedUnlessItIsOnlyHouses) {
  TestWorld game({"ABB."});
  game.PlayAs('A');
  game.Sign(ContractKind::War, 'A', 'B');
  game.At(1).GetResource(ResourceKind::Oil).Amount = 2.5f;
  game.At(3).GetResource(ResourceKind::Oil).Amount = 9;
  for (const int column : {1, 2, 3}) {
    game.At(column).GetResource(ResourceKind::CS).Amount = 1;
    game.AddCorps('A', game.At(column));
    game.At(column).UpdateControllingNation();
  }
  EXPECT_THAT(game.Interface.News, testing::ElementsAre("We captured:\n2.50 Oil, 1.00 Civil structures"));
  EXPECT_EQ(game.At(3).ControlledBy(), nullptr) << "nobody's land cannot be taken";
}

// Each corps is its nation's letter, in lower case for rifles and in upper case for tanks.
std::vector<const Corps*> LayTroops(const TestWorld& game, std::string_view troops) {
  std::vector<const Corps*> added;
  for (const char corps : troops) {
    const bool tanks = std::isupper(static_cast<unsigned char>(corps));
    const char nation = static_cast<char>(std::toupper(static_cast<unsigned char>(corps)));
    added.push_back(&game.AddCorps(nation, game.At(0), 1, tanks ? "Tanks" : "Rifles"));
  }
  return added;
}

// The corps by the places that they had when they were laid.
std::string OrderOf(const Province& province, const std::vector<const Corps*>& added) {
  std::string order;
  for (const Corps* corps : province.GetCorps()) {
    order += static_cast<char>('0' + (std::ranges::find(added, corps) - added.begin()));
  }
  return order;
}

// The main corps is the first of the most frequent kind, or a corps of the player's that led before it; after
// the round the first corps of every other nation stands in front, the one found last foremost.
TEST(Province, TheRoundBringsTheFirstCorpsOfEveryOtherNationToTheFront) {
  struct Case {
    std::string_view Troops;
    char Player;
    std::string_view After;
  };
  const Case cases[] = {{"abbC", 0, "3102"}, {"bAAA", 0, "0123"}, {"bAAA", 'B', "1023"}, {"aa", 0, "01"}};
  for (const auto& [troops, player, after] : cases) {
    GameData data = ArmyData();
    data.Settings.FogOfWar = false;
    TestWorld game({"ABC"}, std::move(data));
    if (player) game.PlayAs(player);
    const std::vector<const Corps*> added = LayTroops(game, troops);
    game.Play();
    EXPECT_EQ(OrderOf(game.At(0), added), after) << troops << " played by " << (player ? player : '-');
  }
}

// The player, E, sees nothing of the first province from the moment it takes up its nation, so the corps
// there keep their places from the first round on. Without a fog of war they change places every round.
TEST(Province, UnderTheFogOfWarItsCorpsKeepTheirPlaces) {
  for (const bool fog : {true, false}) {
    GameData data = ArmyData();
    data.Settings.FogOfWar = fog;
    TestWorld game({"ABD...E"}, std::move(data));
    game.PlayAs('E');
    ASSERT_EQ(game.At(0).Fogged, fog);
    const std::vector<const Corps*> added = LayTroops(game, "abbD");
    game.Play();
    EXPECT_EQ(OrderOf(game.At(0), added), fog ? "0123" : "3102") << "fog " << fog;
    game.Play();
    EXPECT_EQ(OrderOf(game.At(0), added), fog ? "0123" : "0312") << "fog " << fog;
  }
}

// Goods lie in the provinces: a province that is taken brings its stocks to the taker, and one that is freed
// brings them home, so a front that moves back and forth moves them too, but never makes or loses any.
TEST(Province, ItsStocksChangeSidesWithItAndNoneAreMadeOrLostOnTheWay) {
  TestWorld game({"AAB"});
  game.Sign(ContractKind::War, 'B', 'A');
  Province& front = game.At(1);
  front.GetResource(ResourceKind::Oil).Amount = 300;
  const auto oil = [&] {
    float world = 0;
    for (const Province* province : game->Provinces())
      world += province->GetResource(ResourceKind::Oil).Amount;
    return std::tuple(game['A'].ResourceOil.Amount, game['B'].ResourceOil.Amount, world);
  };

  Corps& raider = game.AddCorps('B', game.At(2));
  raider.MoveTo(front);
  game.Play();
  EXPECT_EQ(front.ControlledBy(), &game['B']);
  EXPECT_EQ(oil(), std::tuple(0, 300, 300));

  raider.MoveTo(game.At(2));
  game.Play();
  game.AddCorps('A', game.At(0)).MoveTo(front);
  game.Play();
  EXPECT_EQ(front.ControlledBy(), &game['A']);
  EXPECT_EQ(oil(), std::tuple(300, 0, 300));
}

TEST(Province, IsAbandonedWhenAllWhoHeldItHaveSurrendered) {
  TestWorld game({"AA"});
  Province& province = game.At(0);
  EXPECT_FALSE(province.AbandonedBy(game['A']));

  Corps& fled = game.AddCorps('A', game.At(1));
  fled.Surrendered = true;
  EXPECT_FALSE(province.AbandonedBy(game['A']));
  fled.OldPlace = &province;
  EXPECT_TRUE(province.AbandonedBy(game['A']));

  game.AddCorps('A', game.At(1)).OldPlace = &province;
  EXPECT_FALSE(province.AbandonedBy(game['A']));

  game.AddCorps('A', province).Surrendered = true;
  EXPECT_TRUE(province.AbandonedBy(game['A'])) << "troops in the province itself decide alone";
}

TEST(Province, ItsEnhancementsDriveItsResources) {
  TestWorld game({"A"});
  game.Data.Settings.ManpowerRatePerProvince = 1;
  game.Data.Settings.ManpowerRatePerCS = 0.5f;
  Province& province = game.At(0);
  for (int level = 2; ProvinceEnhancement & enhancement : province.Enhancements) {
    enhancement.Level = level++;
    enhancement.Calculate();
  }
  EXPECT_EQ(province.GetResource(ResourceKind::Manpower).ProductionPerRound, 2);
  EXPECT_EQ(province.GetResource(ResourceKind::Industry).Amount, 3);
  EXPECT_EQ(province.GetResource(ResourceKind::Material).ProductionPerRound, 4);
  EXPECT_FLOAT_EQ(province.GetNukeImportance(), 2 + 3 + 4 + 0.05f);
}

}  // namespace
}  // namespace hexfront
