#include "ui/menus/economy/PopupIndustry.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Numbers.h"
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
    "less hard. \"Needed\" gives them what they ask for, as far as the points go without cutting into what "
    "production needs. A lock holds one slider while you move the others.\n\n"
    "Production builds. Each division or structure under construction needs some industry points per round, "
    "and only progresses in the rounds in which it gets them. Points that nothing needs are lost.";

// Rounding must not leave a share that was set to a need just short of it. This is too little to be seen.
constexpr float RoundingMargin = 1e-6f;
constexpr float FewestPointsShown = 0.005f;

void MoveBy(Slider& slider, float distance) {
  slider.SetValue(slider.Value() + distance);
}

// What x gives up goes to the others by halves. What it takes, it takes from both in full, so that points lie
// idle until the next move hands them back.
void ShareTheRest(const Slider& x, Slider& a, Slider& b) {
  const float formerA = a.Value();
  a.SetValue(1 - x.Value() - b.Value());
  b.SetValue(1 - x.Value() - formerA);

  const float excess = a.Value() + b.Value() + x.Value() - 1;
  if (excess <= 0) return;
  MoveBy(a, -excess / 2);
  MoveBy(b, -excess / 2);
}

// The free slider follows x as far as it can, and x is then held to what the other two leave.
void GiveTheRestToTheFreeOne(Slider& x, Slider& a, Slider& b, const Slider& locked) {
  if (&locked == &a) b.SetValue(1 - x.Value() - a.Value());
  if (&locked == &b) a.SetValue(1 - x.Value() - b.Value());
  x.SetValue(1 - (a.Value() + b.Value()));
}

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
    area->Share.Changed = [this, area] { Sliders_ValueChanged(area->Share); };
    area->Lock.Clicked = [this, area] { BtnLock_Click(*area); };
  }
  supplies.Card.Get<Button>("needed").Clicked = [this] { Btn_Supplies_Needed(); };
  production.Card.Get<Button>("needed").Clicked = [this] { Btn_Production_Needed(); };
}

void PopupIndustry::Show(Nation& shown) {
  nation = &shown;
  const Industry& industry = nation->Industry;
  neededSuppliesIP = industry.GetNeededSuppliesIP();
  neededProductionIP = industry.GetNeededProductionIP();
  maxSupplySliderValue = ShareFor(neededSuppliesIP);
  SetLockedSlider(nullptr);

  slidersLocked = true;
  civilEco.Share.SetValue(industry.Shares().CivilEco);
  supplies.Share.SetValue(industry.Shares().Supplies);
  production.Share.SetValue(industry.Shares().Production);
  slidersLocked = false;
  UpdateTextValues();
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

// Every move that the menu makes itself comes through here too, and so is subject to the cap.
void PopupIndustry::Sliders_ValueChanged(Slider& changed) {
  if (supplies.Share.Value() > maxSupplySliderValue) supplies.Share.SetValue(maxSupplySliderValue);
  if (slidersLocked) return;
  Couple(changed);
  UpdateTextValues();
  game.RefreshNationPanel();
}

void PopupIndustry::BtnLock_Click(const Area& area) {
  SetLockedSlider(lockedSlider == &area.Share ? nullptr : &area.Share);
}

void PopupIndustry::Btn_Supplies_Needed() {
  MoveToNeeded(supplies.Share, neededSuppliesIP, production.Share, neededProductionIP);
}

void PopupIndustry::Btn_Production_Needed() {
  MoveToNeeded(production.Share, neededProductionIP, supplies.Share, neededSuppliesIP);
}

// Even a nation without a province has some industry, so the total is never 0.
float PopupIndustry::ShareFor(float points) const {
  return points > 0 ? points / nation->ResourceIndustry.Amount + RoundingMargin : 0;
}

// The second coupling hands out the points that the first has left idle.
void PopupIndustry::MoveToNeeded(Slider& slider, float points, Slider& other, float otherPoints) {
  const bool playerHoldsASlider = lockedSlider != nullptr;
  const float otherKept = std::min(other.Value(), ShareFor(otherPoints));
  slider.SetValue(ShareFor(points));
  Sliders_ValueChanged(slider);
  if (!playerHoldsASlider) KeepTheOtherNeed(slider, other, otherKept);
  Show(*nation);
}

// Where the points cannot cover both needs, pressing one "Needed" after the other would take back what the
// first had given. So the need that is met already holds, like a locked slider, and the civil economy gives
// what it can; the second need is then met only as far as that goes.
void PopupIndustry::KeepTheOtherNeed(Slider& slider, Slider& other, float otherKept) {
  if (other.Value() >= otherKept) return;
  slidersLocked = true;
  other.SetValue(otherKept);
  slider.SetValue(std::min(slider.Value(), 1 - otherKept));
  civilEco.Share.SetValue(1 - slider.Value() - other.Value());
  slidersLocked = false;
  StoreShares();
}

void PopupIndustry::Couple(Slider& changed) {
  Slider& a = (&changed == &civilEco.Share ? supplies : civilEco).Share;
  Slider& b = (&changed == &production.Share ? supplies : production).Share;

  slidersLocked = true;
  if (lockedSlider) {
    GiveTheRestToTheFreeOne(changed, a, b, *lockedSlider);
  } else {
    ShareTheRest(changed, a, b);
  }
  slidersLocked = false;
  StoreShares();
}

void PopupIndustry::StoreShares() {
  nation->Industry.SetShares({civilEco.Share.Value(), supplies.Share.Value(), production.Share.Value()});
}

void PopupIndustry::SetLockedSlider(const Slider* slider) {
  lockedSlider = slider;
  for (const Area* area : areas) {
    const bool locked = &area->Share == slider;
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
  const bool atCap = supplies.Share.Value() * total >= neededSuppliesIP;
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
