#include "ui/menus/diplomacy/PopupPeace.h"

#include <fmt/format.h>

#include "ai/AIMain.h"
#include "base/Numbers.h"
#include "rules/diplomacy/LandCession.h"
#include "rules/diplomacy/PeaceTerms.h"
#include "ui/Flags.h"
#include "ui/Game.h"
#include "ui/menus/diplomacy/PopupDiplomacy.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float AllResources = 100;

}  // namespace

PopupPeace::PopupPeace(Game& game) : PopupGeneral(game, "menus/diplomacy/peace") {
  Get<Button>("white-peace").Clicked = [this] { WhitePeace_Click(); };
  Get<Button>("annex").Clicked = [this] { Annex_Click(); };
  Get<Button>("send").Clicked = [this] { Send_Click(); };
  Get<Button>("cancel").Clicked = [this] { BtnCancel_Click(); };
}

void PopupPeace::Show(Nation& enemy) {
  const Nation& played = game.PlayedNation();
  target = &enemy;
  warScore = played.AI().GetWarpoints(enemy);
  const int maxClaimableProvinces = CountOccupiedProvinces(enemy, played);
  takeResources.SetLimit(AllResources);
  claimProvinces.SetLimit(static_cast<float>(maxClaimableProvinces));

  ShowFlag(Get<Image>("our-flag"), played);
  ShowFlag(Get<Image>("their-flag"), enemy);
  Get<Label>("claims/caption")
      .SetText(fmt::format("Claim their provinces ({} max.):", maxClaimableProvinces));
  Get<Label>("war-score").SetText(fmt::format("Our war score: {}%", warScore));
  Get<ProgressBar>("balance").SetValue(static_cast<float>(AIMain::TotalVictory + warScore) /
                                       (2 * AIMain::TotalVictory));
  UpdateRequiredScore();
}

// The offer of conditions stays tappable when they are out of reach, to say why it cannot go, but it wears
// the gold of the main action only while the war score covers them.
void PopupPeace::UpdateRequiredScore() {
  const int required = GetRequiredScore();
  const bool covered = warScore >= required;
  Button& send = Get<Button>("send");
  send.SetText(fmt::format("Peace with conditions (requires {}%)", required));
  if (covered) {
    send.MakePrimary();
  } else {
    send.MakeOrdinary();
  }
  Get("covered").SetActive(covered);
  Get("too-much").SetActive(!covered);
  // Below zero even a demand of nothing is out of reach, which "requires 0%" alone does not explain.
  Get<Label>("too-much/text")
      .SetText(warScore < 0
                   ? "While we are losing this war we can demand nothing, but a white peace can still "
                     "be offered."
                   : "Our war score is too low for this.");
}

PeaceTerms PopupPeace::Conditions() const {
  return {.TakeResourcesPercent = takeResources.Amount() / AllResources,
          .ClaimedProvinces = TruncateToInt(claimProvinces.Amount())};
}

int PopupPeace::GetRequiredScore() const {
  return Conditions().GetWarpointsValue(*target);
}

void PopupPeace::WhitePeace_Click() {
  Send({.WhitePeace = true});
}

void PopupPeace::Annex_Click() {
  if (warScore >= AIMain::TotalVictory) {
    Send({.Annexation = true});
  } else {
    game.Popups().CreatePopupInfo("Annexation",
                                  "You need to control all their provinces to claim an annexation.",
                                  /*showLater=*/false, {target});
  }
}

void PopupPeace::Send_Click() {
  if (warScore >= GetRequiredScore()) {
    Send(Conditions());
  } else {
    game.Popups().CreatePopupInfo(
        "Peace with conditions",
        fmt::format("Your war score must be atleast {}% or higher.", GetRequiredScore()), /*showLater=*/false,
        {target});
  }
}

void PopupPeace::Send(const PeaceTerms& terms) {
  game.PlayedNation().Diplomacy.Send(terms, *target);
  PopupDiplomacy::ShowAgain(game);
  Close();
}

}  // namespace hexfront
