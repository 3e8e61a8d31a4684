#include "ui/menus/statistics/StatisticEntry.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Numbers.h"
#include "platform/widgets/Widgets.h"
#include "rules/military/Division.h"
#include "ui/Flags.h"
#include "ui/hud/Figures.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float FadedFlag = 0.25f;
constexpr float FadedFigures = 0.5f;

void ShowValue(Label& label, const std::string& text) {
  if (const std::optional<float> number = ParseFloat(text)) {
    ShowFigure(label, text, *number);
  } else {
    label.SetText(text);
    label.SetColor(label.ThemeColor("text"));
  }
}

}  // namespace

float StatisticEntry::Rating(StatisticsTab tab) const {
  const Statistics::Ratings& ratings =
      nation->IsLiving() ? nation->Statistics.Current : nation->Statistics.Highest;
  switch (tab) {
    case StatisticsTab::Military: return ratings.Military;
    case StatisticsTab::Eco: return ratings.Eco;
    case StatisticsTab::Tech: return ratings.Tech;
    case StatisticsTab::Territory: return ratings.Territory;
    case StatisticsTab::Summary: break;
  }
  return ratings.Rating;
}

void StatisticEntry::Show(Widget& row, StatisticsTab tab, int place, float bestRating) const {
  ShowNation(row);
  row.Get<Label>("place").SetText(fmt::format("{}.", place));
  ShowValue(row.Get<Label>("points"), IfVisible(Rating(tab), 1));
  auto& bar = row.Get<ProgressBar>("bar");
  bar.SetValue(bestRating > 0 ? Rating(tab) / bestRating : 0);
  bar.SetActive(visible);

  Widget& columns = row.Get("columns");
  columns.Clear();
  for (const std::string& text : Columns(tab)) ShowValue(columns.AddItem().As<Label>(), text);
  row.Get("figures").SetOpacity(IsFaded() ? FadedFigures : 1);
}

std::vector<std::string> StatisticEntry::Columns(StatisticsTab tab) const {
  switch (tab) {
    case StatisticsTab::Military: return MilitaryColumns();
    case StatisticsTab::Eco: return EcoColumns();
    case StatisticsTab::Tech: return {};
    case StatisticsTab::Territory: return TerritoryColumns();
    case StatisticsTab::Summary: break;
  }
  return SummaryColumns();
}

std::vector<std::string> StatisticEntry::MilitaryColumns() const {
  float infantry = 0;
  float vehicles = 0;
  for (const Division* division : nation->World().GetDivisionsOf(*nation)) {
    ++(division->HardTarget() ? vehicles : infantry);
  }
  return {IfVisible(infantry, 0), IfVisible(vehicles, 0), IfVisible(infantry + vehicles, 0)};
}

std::vector<std::string> StatisticEntry::EcoColumns() const {
  if (!nation->IsLiving()) return {"0", "0"};
  float stocks = nation->ResourceManpower.Amount;
  for (const ResourceKind kind : TradableResources) stocks += nation->GetResource(kind).Amount;
  return {IfVisible(stocks, 0), IfVisible(nation->ResourceIndustry.Amount, 0)};
}

std::vector<std::string> StatisticEntry::TerritoryColumns() const {
  const WorldController& world = nation->World();
  return {fmt::to_string(world.CountOwnedProvinces(*nation)),
          fmt::to_string(Count(world.GetControlledProvinces_Internal(*nation)))};
}

std::vector<std::string> StatisticEntry::SummaryColumns() const {
  using enum StatisticsTab;
  return {IfVisible(Rating(Military), 1), IfVisible(Rating(Eco), 1), IfVisible(Rating(Tech), 1),
          FixedText(Rating(Territory), 1)};
}

std::string StatisticEntry::IfVisible(float value, int decimals) const {
  return visible ? FixedText(value, decimals) : "?";
}

void StatisticEntry::ShowNation(Widget& row) const {
  auto& flag = row.Get<Image>("flag");
  ShowFlag(flag, *nation);
  flag.SetOpacity(IsFaded() ? FadedFlag : 1);
  row.Get("eliminated").SetActive(!nation->IsLiving());
  row.Get("ours").SetActive(nation->IsLiving() && nation->IsPlayers());
  row.SetFill(row.ThemeColor(nation->IsPlayers() ? "selected-row" : "raised"));
  row.SetBorder(row.ThemeColor(nation->IsPlayers() ? "accent" : "none"));
}

bool StatisticEntry::IsFaded() const {
  return !nation->IsLiving() && !nation->IsPlayers();
}

}  // namespace hexfront
