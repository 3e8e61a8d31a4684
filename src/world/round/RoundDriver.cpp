/*
 * Runs a round as one fixed sequence over the shared world. Computer players give their orders,
 * then corps march, fights are settled, control is updated and the defeated are deleted, so the
 * outcome is judged on the new map. If the game goes on, the player gets a report, computer
 * players answer contracts, and market and diplomacy are tidied up before the round counter rises.
 */
#include "world/round/RoundDriver.h"

#include "ai/AIDiplomacy.h"
#include "ai/AIMain.h"
#include "ai/orders/StrategicManager.h"
#include "rules/diplomacy/DiplomacyCleanUp.h"
#include "rules/economy/MarketController.h"
#include "rules/military/MilitaryController.h"
#include "world/FogOfWar.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"
#include "world/WorldSettings.h"
#include "world/round/CorpsPhase.h"
#include "world/round/RoundSummary.h"

namespace hexfront {
namespace {

// Requests the player left open count as refused. Those that cannot be denied are not refused
// here, but they leave the list as well. Without a played nation the list is just cleared.
void RefuseOpenRequests(WorldController& world) {
  RequestList& requests = world.Player().Requests;
  if (Nation* played = world.Player().Controlling()) {
    for (const auto& request : requests.GetShownRequests()) {
      if (request->AwaitsAnswer() && !request->NotDeniable()) played->Diplomacy.Refuse(*request);
    }
  }
  requests.Clear();
}

// While the computer players take their turns, every army is at rest but that of the nation whose turn it is,
// which its driver sets in motion while its modules move it. Then what changes an army also marks the world
// dirty, and every count of an army may be kept.
template <typename Step>
void ForEachComputerPlayer(WorldController& world, Step step) {
  if (!world.Settings().AI_Enabled) return;
  // The player's nation is put at rest too, although it gets no step below.
  for (const Nation* nation : world.Nations()) nation->AI().SetArmyAtRest(true);
  for (const Nation* nation : world.Nations()) {
    if (!nation->IsPlayers()) step(nation->AI());
  }
  for (const Nation* nation : world.Nations()) nation->AI().SetArmyAtRest(false);
}

void SettleFights(MilitaryController& military) {
  military.CheckForRetreats();
  military.DeleteObsoleteBattles();
  military.CheckForSeaBlockades();
  military.CheckForNewBattles();
  military.CheckForJoiningBattles();
  military.ManageSurrenders();
  military.ManageEmitters();
  military.ExecuteICBMs();
}

void UpdateControl(WorldController& world) {
  for (Province* province : world.Provinces()) province->UpdateControlAndArmySymbol();
}

void RunNations(WorldController& world) {
  for (Nation* nation : world.Nations()) {
    nation->DoNextRound();
    nation->Statistics.UpdateRating();
  }
}

void DeleteDefeatedNations(WorldController& world) {
  // The defeated are gathered in a list of their own, because DeleteNation changes the list of
  // nations and a loop over that one would break.
  std::vector<Nation*> defeated = world.Nations();
  std::erase_if(defeated, [&](const Nation* nation) { return world.CountOwnedProvinces(*nation) > 0; });
  for (Nation* nation : defeated) world.DeleteNation(*nation);
}

// Victory means that the played nation is the last one left, so this must run after the defeated
// are deleted. Without a played nation the game goes on.
RoundOutcome JudgeGame(const WorldController& world) {
  const Nation* played = world.Player().Controlling();
  if (!played) return RoundOutcome::GameGoesOn;
  if (world.CountOwnedProvinces(*played) == 0) return RoundOutcome::PlayerLost;
  return world.Nations().size() == 1 ? RoundOutcome::PlayerWon : RoundOutcome::GameGoesOn;
}

void UpdateAccounts(WorldController& world) {
  for (Nation* nation : world.Nations()) nation->UpdateNationalResources();
  if (world.Player().Controlling()) world.Interface().ShowNationPanel();
}

void ReportToPlayer(WorldController& world) {
  DrawFogOfWarForPlayer(world);
  world.Map().UpdateCurrentMapmode();
  world.Interface().UpdateSidePanels();
  CreateSummaryPopups(world);
}

}  // namespace

RoundOutcome ComputeRound(WorldController& world) {
  RefuseOpenRequests(world);
  ForEachComputerPlayer(world, [](AIMain& ai) { ai.DoNextRound(); });
  RunCorps(world);
  SettleFights(world.Military());
  UpdateControl(world);
  RunNations(world);
  DeleteDefeatedNations(world);
  if (const RoundOutcome outcome = JudgeGame(world); outcome != RoundOutcome::GameGoesOn) return outcome;

  world.Military().RegenerateCorps();
  UpdateAccounts(world);
  ReportToPlayer(world);
  ForEachComputerPlayer(world, [](AIMain& ai) { ai.Diplomacy().CheckIncomingContracts(); });
  // Done a second time because the computer players have just answered their contracts, after the
  // first accounts were drawn up.
  UpdateAccounts(world);
  world.Market().DoNextRound();
  DeleteObsoleteContracts(world);
  CleanDiplomaticMessages(world);
  if (world.Player().Controlling()) world.Player().StrategicManager().DoNextRound();
  // The counter stops at LastRound, but rounds can still be played from there.
  if (world.Round < WorldController::LastRound) ++world.Round;
  return RoundOutcome::GameGoesOn;
}

}  // namespace hexfront
