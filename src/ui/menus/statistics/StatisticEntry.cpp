/*
 * Fills one row of the statistics for one nation. ShowIn draws the nation and its place, lets the
 * method of the chosen tab rebuild the columns, and ends with the points and the bar. Rating feeds
 * the points, the bar and the summary columns. Hidden values turn into "?" in IfVisible, and
 * ShowValue then gives them the plain text colour. The entry keeps just a pointer, so the nation
 * must outlive it.
 */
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

// What is no number has no colour of its own.
void ShowValue(Label& label, const std::string& text, std::optional<float> number) {
  if (number) {
    ShowFigure(label, text, *number);
  } else {
    label.SetText(text);
    label.SetColor(label.ThemeColor("text"));
  }
}

void SetColumns(Widget& row, std::initializer_list<std::string> texts) {
  Widget& columns = row.Get("columns");
  // The number of columns differs from tab to tab, so the old ones go first. An empty list, as for
  // Tech, leaves the row without columns.
  columns.Clear();
  for (const std::string& text : texts) ShowValue(columns.AddItem().As<Label>(), text, ParseFloat(text));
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
    // The summary leaves the switch for the overall rating below.
    case StatisticsTab::Summary: break;
  }
  return ratings.Rating;
}

void StatisticEntry::ShowIn(Widget& row, StatisticsTab tab, int place, float bestRating) const {
  ShowNation(row);
  row.Get<Label>("place").SetText(fmt::format("{}.", place));
  switch (tab) {
    case StatisticsTab::Military: UpdatePointsMilitary(row); break;
    case StatisticsTab::Eco: UpdatePointsEco(row); break;
    case StatisticsTab::Tech: SetColumns(row, {}); break;
    case StatisticsTab::Territory: UpdatePointsTerritory(row); break;
    case StatisticsTab::Summary: UpdatePointsSummary(row); break;
  }
  UpdateLabels(row, Rating(tab), bestRating);
}

void StatisticEntry::UpdatePointsMilitary(Widget& row) const {
  float infantry = 0;
  float vehicles = 0;
  for (const Division* division : nation->World().GetDivisionsOf(*nation)) {
    // The condition picks which counter is raised. Ten divisions, three of them hard targets, give
    // the columns 7, 3 and 10.
    ++(division->HardTarget() ? vehicles : infantry);
  }
  SetColumns(row, {IfVisible(infantry, 0), IfVisible(vehicles, 0), IfVisible(infantry + vehicles, 0)});
}

void StatisticEntry::UpdatePointsEco(Widget& row) const {
  float stocks = 0;
  float industry = 0;
  // An eliminated nation skips this and shows zeros, since stocks have no recorded height as
  // ratings do.
  if (nation->IsLiving()) {
    for (const ResourceKind kind : TradableResources) stocks += nation->GetResource(kind).Amount;
    stocks += nation->ResourceManpower.Amount;
    industry = nation->ResourceIndustry.Amount;
  }
  SetColumns(row, {IfVisible(stocks, 0), IfVisible(industry, 0)});
}

void StatisticEntry::UpdatePointsTerritory(Widget& row) const {
  const WorldController& world = nation->World();
  SetColumns(row, {std::to_string(world.CountOwnedProvinces(*nation)),
                   std::to_string(Count(world.GetControlledProvinces_Internal(*nation)))});
}

void StatisticEntry::UpdatePointsSummary(Widget& row) const {
  using enum StatisticsTab;
  // The territory rating goes around IfVisible, so it stays readable for a hidden nation.
  SetColumns(row, {IfVisible(Rating(Military), 1), IfVisible(Rating(Eco), 1), IfVisible(Rating(Tech), 1),
                   FixedText(Rating(Territory), 1)});
}

void StatisticEntry::UpdateLabels(Widget& row, float rating, float bestRating) const {
  // The number is withheld together with the text, or the colour of the "?" could betray the
  // rating.
  ShowValue(row.Get<Label>("points"), IfVisible(rating, 1), visible ? std::optional(rating) : std::nullopt);
  auto& bar = row.Get<ProgressBar>("bar");
  // A rating of 30 against a best of 120 fills a quarter. When the best is 0 the bar stays empty
  // instead of dividing by zero.
  bar.SetValue(bestRating > 0 ? rating / bestRating : 0);
  bar.SetActive(visible);
  row.Get("figures").SetOpacity(IsFaded() ? FadedFigures : 1);
}

std::string StatisticEntry::IfVisible(float value, int decimals) const {
  return visible ? FixedText(value, decimals) : "?";
}

void StatisticEntry::ShowNation(Widget& row) const {
  auto& flag = row.Get<Image>("flag");
  ShowFlag(flag, *nation);
  flag.SetOpacity(IsFaded() ? FadedFlag : 1);
  row.Get("eliminated").SetActive(!nation->IsLiving());
  // A nation that is both the player's and eliminated gets the other mark, so the two never show
  // together.
  row.Get("ours").SetActive(nation->IsLiving() && nation->IsPlayers());
  row.SetFill(row.ThemeColor(nation->IsPlayers() ? "selected-row" : "raised"));
  row.SetBorder(row.ThemeColor(nation->IsPlayers() ? "accent" : "none"));
}

bool StatisticEntry::IsFaded() const {
  // The player's own nation keeps its full opacity even after its end.
  return !nation->IsLiving() && !nation->IsPlayers();
}

}  // namespace hexfront
