/*
 * Ranks all nations by a rating that depends on the chosen tab. Show collects the entries once and
 * then switches on the last tab. Each tab that is switched on runs SelectTab, which sorts the same
 * entries again, refills the list and finds the player's place. That order matters, since rows and
 * rank are both positions in the sorted entries.
 */
#include "ui/menus/statistics/PopupStats.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/Lists.h"
#include "rules/diplomacy/Sides.h"
#include "ui/Game.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// In the order of StatisticsTab.
constexpr std::array TabIds{"tab-military", "tab-eco", "tab-tech", "tab-territory", "tab-summary"};

std::vector<std::string_view> ColumnTitles(StatisticsTab tab) {
  switch (tab) {
    case StatisticsTab::Military: return {"Infantry", "Vehicles", "Divisions"};
    case StatisticsTab::Eco: return {"Resources", "Industry"};
    case StatisticsTab::Tech: return {};
    case StatisticsTab::Territory: return {"Provinces (owned)", "Provinces (controlled)"};
    // The summary leaves the switch and gets the titles below it, so every value of the tab has a
    // result. The tech tab has no titles at all.
    case StatisticsTab::Summary: break;
  }
  return {"Military", "Eco", "Tech", "Territory"};
}

bool IsKnownTo(const Nation* played, const Nation& nation) {
  // The eliminated are known to everyone. If the player controls no nation, they are the only
  // ones.
  return !nation.IsLiving() || (played && OnSameSide(*played, nation));
}

}  // namespace

PopupStats::PopupStats(Game& game) : PopupGeneral(game, "menus/statistics/statistics", {.Blocking = true}) {
  for (int i = 0; i < Count(TabIds); ++i) {
    auto& button = Get<Toggle>(TabIds[i]);
    // The index becomes the tab, so the ids must keep the order of the enumeration. A toggle that
    // goes off is ignored; only the one that goes on selects its tab.
    button.Changed = [this, &button, tab = static_cast<StatisticsTab>(i)] {
      if (button.IsOn()) SelectTab(tab);
    };
  }
  Get<Button>("ok").Clicked = [this] { Ok_Click(); };
}

void PopupStats::Show(bool globalMode, bool quitAfterClosed) {
  quitsGame = quitAfterClosed;
  Get("secrecy").SetActive(!globalMode);
  Get("farewell").SetActive(quitAfterClosed);
  CreateEntries(globalMode);
  // Has to follow CreateEntries, because switching the tab on fills the list from the entries.
  Get<Toggle>(TabIds.back()).SetOn(true);
}

// A nation that keeps its figures secret is ranked by the rating that the last round gave it.
void PopupStats::CreateEntries(bool globalMode) {
  const WorldController& world = game.World();
  for (const auto* nations : {&world.Nations(), &world.DeletedNations()}) {
    for (Nation* nation : *nations) {
      const bool visible = globalMode || IsKnownTo(world.Player().Controlling(), *nation);
      // Only visible figures are brought up to date.
      if (visible) nation->Statistics.UpdateRating();
      entries.emplace_back(*nation, visible);
    }
  }
}

void PopupStats::SelectTab(StatisticsTab tab) {
  Widget& titles = Get("titles");
  titles.Clear();
  for (const std::string_view title : ColumnTitles(tab)) titles.AddItem().As<Label>().SetText(title);
  // Other menus count only the provinces that a nation owns, so the rating that may differ says why.
  Get("territory-note").SetActive(tab == StatisticsTab::Territory);

  SortEntries(tab);
  // Measured against a secret rating, the bars would give it away.
  const auto best = std::ranges::find_if(entries, &StatisticEntry::Visible);
  // As the entries are sorted, the first visible one has the highest visible rating. With a secret
  // 90 above a visible 70 and 40, the bars are measured against 70; if nothing is visible, the
  // value is 0.
  const float bestRating = best == entries.end() ? 0 : best->Rating(tab);
  ranking.Show(Count(entries), [this, tab, bestRating](Widget& row, int index) {
    entries[index].ShowIn(row, tab, index + 1, bestRating);
  });
  ranking.ScrollToStart();
  ShowOurPlace();
}

void PopupStats::SortEntries(StatisticsTab tab) {
  // Equal ratings keep their previous order, which at first puts the world's current nations
  // before the deleted ones.
  std::ranges::stable_sort(entries, std::greater(),
                           [tab](const StatisticEntry& entry) { return entry.Rating(tab); });
}

void PopupStats::ShowOurPlace() {
  const auto ours = std::ranges::find_if(
      entries, [](const StatisticEntry& entry) { return entry.LinkedNation().IsPlayers(); });
  // Valid only until the next sorting, so SelectTab calls this each time. In third place among 12,
  // the index is 2 and the text says "3 of 12". Without a nation of the player's, the index equals
  // the number of entries, but the button is hidden.
  const int index = static_cast<int>(ours - entries.begin());
  auto& button = Get<Button>("our-place");
  button.SetActive(ours != entries.end());
  button.SetText(fmt::format("Our rank: {} of {}", index + 1, entries.size()));
  button.Clicked = [this, index] { ranking.ScrollTo(index); };
}

void PopupStats::Ok_Click() {
  Close();
  if (quitsGame) game.GetLoader().GoBackToMainMenu();
}

}  // namespace hexfront
