#include "ui/menus/economy/PopupIndustry.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "rules/economy/Industry.h"
#include "ui/Game.h"
#include "world/Nation.h"
#include "world/WorldController.h"
#include "world/WorldSettings.h"

namespace hexfront {
namespace {

constexpr const char* IndustryHelp =
    "Industry menu\n\n"
    "Your industry points are distributed into three areas. The civil economy generates money: the more "
    "points it gets, the more you earn each round. It costs small amounts of metal and industrial "
    "material.\n\n"
    "Supplies are what a standing army needs to fight and operate. With too few of them your divisions hit "
    "less hard. \"Needed\" gives them what your army asks for, and a lock holds one slider while you "
    "move the others.\n\n"
    "Production builds. Each division or structure under construction needs some industry points per round, "
    "and only progresses in the rounds in which it gets them. Points that nothing needs are lost.";

constexpr float FewestPointsShown = 0.005f;

std::string_view EfficiencyColor(float efficiency) {
  if (efficiency >= 1) return "text";
  return efficiency > 0 ? "warning" : "bad";
}

void ShowAmount(Widget& card, std::string_view id, float amount) {
  card.Get(id).Get<Label>("amount").SetText(FixedText(amount, 2));
}

}  // namespace

PopupIndustry::PopupIndustry(Game& game) : FullscreenMenu(game, "menus/economy/industry", IndustryHelp) {
  for (const Area* area : areas) {
    area->Share.Changed = [this, area] { Sliders_ValueChanged(*area); };
    area->Lock.Clicked = [this, area] { BtnLock_Click(*area); };
  }
  supplies.Card.Get<Button>("needed").Clicked = [this] { Btn_Needed(supplies, neededSuppliesIP); };
  production.Card.Get<Button>("needed").Clicked = [this] { Btn_Needed(production, neededProductionIP); };
}

// The supplies slider stops at its cap, while the nation keeps any larger share until a slider moves.
void PopupIndustry::Show(Nation& shown) {
  nation = &shown;
  const Industry& industry = nation->Industry;
  neededSuppliesIP = industry.GetNeededSuppliesIP();
  neededProductionIP = industry.GetNeededProductionIP();
  coupling.MaxSupplies = ShareFor(neededSuppliesIP);
  SetLockedSlider(std::nullopt);

  IndustryShares positions = industry.Shares();
  positions.Supplies = std::min(positions.Supplies, coupling.MaxSupplies);
  ShowPositions(positions);
  // Setting the sliders changes the shares like any other move, so the accounts and the nation panel follow.
  UpdateTextValues();
  game.RefreshNationPanel();
}

void PopupIndustry::OnFrame(float frameTime) {
  FullscreenMenu::OnFrame(frameTime);
  UpdateWarnIcons();
  pulse.Advance(frameTime);
}

void PopupIndustry::UpdateWarnIcons() {
  warnIconSupplies.SetOpacity(pulse.Value);
  warnIconProduction.SetOpacity(pulse.Value);
}

void PopupIndustry::Sliders_ValueChanged(const Area& changed) {
  TakePositions(CoupleSliders(Positions(), changed.Use, coupling));
}

void PopupIndustry::BtnLock_Click(const Area& area) {
  SetLockedSlider(coupling.Locked == area.Use ? std::nullopt : std::optional(area.Use));
}

// Showing the menu again takes the needs anew and releases the lock.
void PopupIndustry::Btn_Needed(const Area& area, float neededPoints) {
  const float total = nation->ResourceIndustry.Amount;
  TakePositions(
      MoveSliderToNeed(Positions(), area.Use, ShareFor(std::clamp(neededPoints, 0.0f, total)), coupling));
  Show(*nation);
}

// A total of 0 gives no share at all rather than a division by 0.
float PopupIndustry::ShareFor(float points) const {
  const float total = nation->ResourceIndustry.Amount;
  return total > 0 ? points / total : 0;
}

IndustryShares PopupIndustry::Positions() const {
  return {civilEco.Share.Value(), supplies.Share.Value(), production.Share.Value()};
}

// The coupling has already followed these moves through, so they are not to set it off again.
void PopupIndustry::ShowPositions(const IndustryShares& positions) {
  for (const Area* area : areas) area->Share.SetValueSilently(positions[area->Use]);
}

// The nation's split follows the sliders, and so do the texts and the rates of the nation panel, at once.
void PopupIndustry::TakePositions(const IndustryShares& positions) {
  ShowPositions(positions);
  nation->Industry.SetShares(positions);
  UpdateTextValues();
  game.RefreshNationPanel();
}

void PopupIndustry::SetLockedSlider(std::optional<IndustryUse> use) {
  coupling.Locked = use;
  for (const Area* area : areas) {
    const bool locked = area->Use == use;
    area->Share.SetInteractable(!locked);
    area->Lock.SetSelected(locked);
    // Its colour alone is easily missed, so the button also says what state the slider is in.
    area->Lock.SetIcon(locked ? "icon:lock" : "icon:lock-open-outline");
    area->Lock.SetText(locked ? "Locked" : "Lock");
  }
}

void PopupIndustry::UpdateTextValues() {
  const Industry& industry = nation->Industry;
  ShowPoints();
  ShowRunningCosts();
  ShowEfficiency(supplies.Card, "Army efficiency:", industry.GetSuppliesIP(), neededSuppliesIP);
  ShowEfficiency(production.Card, "Our production efficiency is at", industry.GetProductionIP(),
                 neededProductionIP);
}

void PopupIndustry::ShowPoints() {
  const Industry& industry = nation->Industry;
  const float total = nation->ResourceIndustry.Amount;
  // The coupling brings the supplies back to their cap by sums that may end a rounding error below it.
  const bool atCap = CoversNeed(supplies.Share.Value(), coupling.MaxSupplies);
  ShowAmount(*this, "total", total);
  civilEco.Points.SetText(FixedText(industry.GetCivilEcoIP(), 2));
  supplies.Points.SetText(FixedText(industry.GetSuppliesIP(), 2) + (atCap ? " (max.)" : ""));
  production.Points.SetText(FixedText(industry.GetProductionIP(), 2));

  const float idle = total - industry.GetCivilEcoIP() - industry.GetSuppliesIP() - industry.GetProductionIP();
  ShowAmount(*this, "unassigned", idle);
  Get("unassigned").SetActive(idle >= FewestPointsShown);
}

void PopupIndustry::ShowRunningCosts() {
  const WorldSettings& settings = game.World().Settings();
  const Industry& industry = nation->Industry;

  const float civilEcoIP = industry.GetCivilEcoIP();
  ShowAmount(civilEco.Card, "metal", settings.CostsCivilEcoMetalPerIP * civilEcoIP);
  ShowAmount(civilEco.Card, "material", settings.CostsCivilEcoMatPerIP * civilEcoIP);
  ShowAmount(civilEco.Card, "money", settings.MoneyPerCivilEcoIP * civilEcoIP);
  ShowAmount(civilEco.Card, "research", nation->Research.GetFinalCosts());

  const float suppliesIP = industry.GetSuppliesIP();
  ShowAmount(supplies.Card, "metal", settings.CostsSuppliesMetalPerIP * suppliesIP);
  ShowAmount(supplies.Card, "material", settings.CostsSuppliesMatPerIP * suppliesIP);
  ShowAmount(supplies.Card, "oil", settings.CostsSuppliesOilPerIP * industry.GetOilSuppliesIP());

  production.Card.Get<Label>("queued/amount")
      .SetText(std::to_string(nation->Production.CurrentlyBuilding.size()));
}

void PopupIndustry::ShowEfficiency(Widget& card, std::string_view lead, float points, float needed) {
  const float efficiency = needed > 0 ? points / needed : 1;
  const bool shortOfPoints = !CoversNeed(points, needed);
  auto& line = card.Get<Label>("efficiency");
  line.SetText(fmt::format("{} {}%.", lead, FixedText(efficiency * 100, 0)));
  line.SetColor(ThemeColor(shortOfPoints ? EfficiencyColor(efficiency) : "text"));
  card.Get("warning").SetActive(shortOfPoints);
  ShowAmount(card, "needed", needed);
}

}  // namespace hexfront
