#include "ui/menus/diplomacy/PopupPeace.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "ai/AIMain.h"
#include "base/Numbers.h"
#include "rules/diplomacy/PeaceTerms.h"
#include "ui/Flags.h"
#include "ui/Game.h"
#include "ui/popups/Can_Popups_Code.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr int AllResources = 100;

int CountClaimableProvinces(const Nation& enemy, const Nation& claimant) {
  int occupied = 0;
  for (const Province* province : enemy.World().GetOwnedProvinces_Internal(enemy)) {
    if (province->ControlledBy() == &claimant) ++occupied;
  }
  return occupied;
}

float Share(int part, int whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

int PopupPeace::Demand::Amount() const {
  return std::clamp(ParseInt(Field.Text()).value_or(0), 0, Limit);
}

PopupPeace::PopupPeace(Game& game) : PopupGeneral(game, "popups/peace") {
  Get<Button>("white-peace").Clicked = [this] { WhitePeace_Click(); };
  Get<Button>("annex").Clicked = [this] { Annex_Click(); };
  Get<Button>("send").Clicked = [this] { Send_Click(); };
  Get<Button>("cancel").Clicked = [this] { Close(); };
}

void PopupPeace::Show(Nation& enemy) {
  const Nation& played = game.PlayedNation();
  target = &enemy;
  warScore = played.AI().GetWarpoints(enemy);
  Bind(takeResources, AllResources);
  Bind(claimProvinces, CountClaimableProvinces(enemy, played));

  ShowFlag(Get<Image>("our-flag"), played);
  ShowFlag(Get<Image>("their-flag"), enemy);
  Get<Label>("claims/caption").SetText(fmt::format("Claim their provinces ({} max.):", claimProvinces.Limit));
  Get<Label>("war-score").SetText(fmt::format("Our war score: {}%", warScore));
  Get<ProgressBar>("balance").SetValue(Share(AIMain::TotalVictory + warScore, 2 * AIMain::TotalVictory));
  UpdateRequiredScore();
}

void PopupPeace::Bind(Demand& demand, int limit) {
  demand.Limit = limit;
  demand.Knob.SetInteractable(limit > 0);
  demand.Knob.Changed = [this, &demand] {
    SetAmount(demand, TruncateToInt(std::round(demand.Knob.Value() * static_cast<float>(demand.Limit))));
  };
  demand.Field.Edited = [this, &demand] { SetAmount(demand, demand.Amount()); };
}

// The knob snaps to the whole number. That comes back here once, and changes nothing more.
void PopupPeace::SetAmount(Demand& demand, int amount) {
  demand.Field.SetText(fmt::to_string(amount));
  demand.Knob.SetValue(Share(amount, demand.Limit));
  UpdateRequiredScore();
}

void PopupPeace::UpdateRequiredScore() {
  const int required = GetRequiredScore();
  Get<Button>("send").SetText(fmt::format("Peace with conditions (requires {}%)", required));
  Get("covered").SetActive(warScore >= required);
  Get("too-much").SetActive(warScore < required);
}

PeaceTerms PopupPeace::Conditions() const {
  return {.TakeResourcesPercent = Share(takeResources.Amount(), AllResources),
          .ClaimedProvinces = claimProvinces.Amount()};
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
    game.Popups().CreatePopupInfo(
        "Annexation", "You need to control all their provinces to claim an annexation.", false, {target});
  }
}

void PopupPeace::Send_Click() {
  if (warScore >= GetRequiredScore()) {
    Send(Conditions());
  } else {
    game.Popups().CreatePopupInfo(
        "Peace with conditions",
        fmt::format("Your war score must be atleast {}% or higher.", GetRequiredScore()), false, {target});
  }
}

void PopupPeace::Send(const PeaceTerms& terms) {
  game.PlayedNation().Diplomacy.Send(terms, *target);
  Close();
}

}  // namespace hexfront
