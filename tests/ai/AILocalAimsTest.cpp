/*
 * Runs the AI's choice of local aims on tiny maps with scripted random draws and reads the result
 * back from the nation's aims. The table test feeds one kind draw, one reach draw and one chance
 * draw per case, then looks at the targets of the drawn kind. The other test fills the list by
 * hand, reloads the game and checks what one round leaves of it.
 */
#include <gmock/gmock.h>

#include "ai/AILocalAims.h"
#include "ai/AIMain.h"
#include "support/DiplomacyWorld.h"

namespace hexfront {
namespace {

using enum GlobalAim;

// The draws that pick each kind of aim.
constexpr float Conquer = 0;
constexpr float Defend = 0.5f;
constexpr float Befriend = 1;

TEST(AILocalAims, EachCharacterPicksItsTarget) {
  struct Case {
    GlobalAim Character;
    float Kind;
    float ReachDraw;
    // EconomyPower goes for C at 0.19 but leaves it alone at 0.21, so those two cases bracket a
    // chance of about a fifth.
    float ChanceDraw;
    const char* Target;
  };
  // By land, B is weak, calm and disliked, and C strong, threatening and hated. D, overseas, has no army and
  // is the most aggressive.
  const Case cases[]{{WorldDomination, Conquer, 0, 0.5f, "B"}, {WorldDomination, Conquer, 0.9f, 0.5f, "D"},
                     {WorldPolice, Conquer, 0, 1, "C"},        {NeutralState, Conquer, 0, 0, ""},
                     {EconomyPower, Conquer, 0, 0.19f, "C"},   {EconomyPower, Conquer, 0, 0.21f, ""},
                     {NeutralState, Defend, 0, 0, "D"},        {WorldDomination, Befriend, 0, 0.5f, "C"},
                     {WorldPolice, Befriend, 0, 0, "B"},       {AlliedState, Befriend, 0, 0, "B"},
                     {EconomyPower, Befriend, 0, 0, "B"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    DiplomacyWorld game({"BAACA~D"});
    game.Data.Settings.AI_MaxLocalAims = 1;
    game.AddArmy('B', game.At(0), 10);
    game.AddArmy('C', game.At(3), 100);
    game.Of('C').Aggressiveness = 20;
    game.Of('D').Aggressiveness = 30;
    game.SetRelation('A', 'B', -10);
    game.SetRelation('A', 'C', -50);
    Aims& aims = game['A'].Aims;
    aims.AddGlobal(test.Character);

    game->Random().Script({test.Kind, test.ReachDraw, test.ChanceDraw});
    game['A'].AI().LocalAims().DoNextRound();
    // Comparing floats exactly works because Kind is a copy of these same constants.
    EXPECT_EQ(Letters(test.Kind == Conquer  ? aims.GetTargets<LocalAimConquer>()
                      : test.Kind == Defend ? aims.GetTargets<LocalAimDefendAgainst>()
                                            : aims.GetTargets<LocalAimImproveRelation>()),
              test.Target);
  }
}

TEST(AILocalAims, SavedAimsEndWithTheirTimeOrReasonAndKeepTheirPlaceForTheRound) {
  DiplomacyWorld game({"ABCD"});
  // The five aims below fill all five places. Four of them end during the round, yet no draw is
  // taken to replace them.
  game.Data.Settings.AI_MaxLocalAims = 5;
  game['A'].Aims.AddGlobal(LowTechState);
  game['A'].Aims.AddLocal<LocalAimConquer>(game['B']).Duration = 1;
  game['A'].Aims.AddLocal<LocalAimDefendAgainst>(game['B']);
  game['A'].Aims.AddLocal<LocalAimImproveRelation>(game['B']);
  game['A'].Aims.AddLocal<LocalAimConquer>(game['C']);
  game['A'].Aims.AddLocal<LocalAimDefendAgainst>(game['D']);
  game.SetRelation('A', 'B', 100);
  game.Sign(ContractKind::Alliance, 'A', 'C');
  // D alone gets an aggressiveness here, and the aim against D is the one that survives, while the
  // same aim against B ends.
  game.Of('D').Aggressiveness = 1;
  game.SaveAndReload();

  const auto draws = game->Random().DrawsTaken();
  game['A'].AI().LocalAims().DoNextRound();
  EXPECT_EQ(game->Random().DrawsTaken(), draws);
  game->RemoveDestroyed();
  ASSERT_EQ(game['A'].Aims.Local().size(), 1u);
  EXPECT_TRUE(game['A'].HasLocalAim<LocalAimDefendAgainst>(game['D']));
  EXPECT_EQ(game['A'].Aims.Local()[0]->Duration, 19);
  EXPECT_TRUE(game['A'].HasGlobalAim<AimLowTechState>());
}

}  // namespace
}  // namespace hexfront
