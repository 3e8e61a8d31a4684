/*
 * Gives a test game one of several starting situations, chosen by the seed, and leaves it at the
 * main menu. PrepareOpening takes a row of the table and calls its function, which either writes
 * nothing or builds a world and hands it to SaveArmed to be stored as the savegame. The save comes
 * before the menu is opened, so the menu comes up with the savegame already in place.
 */
#include "monkey/Openings.h"

#include "base/Lists.h"
#include "screens/TestGame.h"
#include "screens/WaitingDivisions.h"

namespace hexfront {
namespace {

constexpr int MidgameSide = 18;

void SaveArmed(TestGame& game, WorldController& world, Nation& played) {
  Random& random = world.Random();
  world.Player().SetControlling(&played);
  world.Player().Tutorials.Active = random.Chance(0.5f);
  played.SetAI(false);
  // Range leaves out its upper bound, so the nation gets 0 to 4 missiles, and 0 to 5 waiting
  // divisions on the next line.
  played.ICBMs = random.Range(0, 5);
  AddWaitingDivisions(played, random.Range(0, 6));
  game->Savegames().CreateSavegame(world);
}

void SaveNothing(TestGame& /*game*/, int /*seed*/) {}

void SaveMidgame(TestGame& game, int seed) {
  // This generator, apart from the world's own, settles the number of nations (3 to 15), the
  // rounds played (15 to 99) and the nation to play, so a seed repeats the same choices.
  Random random(seed);
  const auto world =
      WorldController::SetupWorld(game.Data, seed, MidgameSide, MidgameSide, random.Range(3, 16));
  for (int rounds = random.Range(15, 100); rounds > 0; --rounds) world->DoNextRound();
  SaveArmed(game, *world, *random.Pick(world->Nations()));
}

void SaveCrowdedWar(TestGame& game, int seed) {
  TestWorld world({"AAABB~CC", "AAABB~CC", "DDEE.~~F", "DDEEEFFF"}, game.Data, seed);
  world.Sign(ContractKind::War, 'A', 'B');
  world.Sign(ContractKind::War, 'E', 'A');
  world.Sign(ContractKind::Alliance, 'A', 'D');
  for (const char letter : {'A', 'B', 'E'}) world.Supply(letter);
  for (Province* province : world->Provinces()) {
    const Nation* owner = province->OwnedBy();
    // The map letter is read back from the first character of the owner's UID. Provinces without
    // an owner get no corps.
    if (owner) world.AddCorps(owner->UID().front(), *province, world->Random().Range(1, 5));
  }
  SaveArmed(game, world.World(), world['A']);
}

template <char Victor>
void SaveDecidedWar(TestGame& game, int seed) {
  TestWorld world({"AAABBB", "AAABBB"}, game.Data, seed);
  world.Sign(ContractKind::War, 'A', 'B');
  for (Province* province : world->Provinces()) {
    world->SetProvinceController(*province, &world[Victor]);
    world.AddCorps(Victor, *province, 2);
  }
  // The played nation is 'A' for either victor, so the template argument alone decides whether the
  // war is won or lost.
  SaveArmed(game, world.World(), world['A']);
}

struct Opening {
  std::string_view Name;
  void (*Save)(TestGame& game, int seed);
};

constexpr Opening Openings[] = {
    {"no savegame", SaveNothing},          {"the middle of a game", SaveMidgame},
    {"a crowded war", SaveCrowdedWar},     {"a war that is won", SaveDecidedWar<'A'>},
    {"the middle of a game", SaveMidgame}, {"a war that is lost", SaveDecidedWar<'B'>},
};

}  // namespace

void PrepareOpening(TestGame& game, int seed) {
  // Seed 8 gives row 2, the crowded war. The middle of a game has two rows of six, and so comes up
  // twice as often as the others.
  const Opening& opening = Openings[seed % std::size(Openings)];
  fmt::print("seed {}: {}\n", seed, opening.Name);
  opening.Save(game, seed);
  game->GetLoader().GoBackToMainMenu();
  game.App.Step();
}

}  // namespace hexfront
