/*
 * Runs the production menu, where a list of build options and the build queue share one selection.
 * A click on a row leads through Select, which redraws both lists and fills the detail panel, and
 * the build button then orders or cancels depending on whether the selection is queued. Orders and
 * cancellations go to the nation's production, after which the nation panel and the queue are
 * shown anew. Show has to come first, because it sets the nation that the handlers work on.
 */
#include "ui/menus/economy/PopupProduction.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Numbers.h"
#include "rules/military/Division.h"
#include "ui/Game.h"
#include "ui/menus/economy/BuildCosts.h"
#include "world/Nation.h"

namespace hexfront {
namespace {

constexpr const char* ProductionHelp =
    "Production menu\n\n"
    "All types of divisions are built here. Some kinds of troops, such as tanks, must be researched first. "
    "Goods, money and manpower are paid when you order, and refunded in full if you cancel.\n\n"
    "Every division under construction costs industry points per round, so give production enough of them "
    "in the industry menu. The queue is served from the top: what does not get its points waits, and so does "
    "everything below it.";

// An upper limit, as BuildUpTo stops earlier when the resources run out.
constexpr int BuildMoreCount = 4;

// Ties a tile's widget id to the division value it shows through a pointer to member, so one loop
// can serve all the tiles.
struct AttributeTile {
  std::string_view Id;
  float DivisionValues::*Value;
  int Decimals = 0;
};

// ShowAttributes and EmptyDetails both walk this table, so a new row is filled and cleared without
// further code, provided the layout has a tile with that id. Oil use is handled apart from it,
// being a yes or no and not a number.
constexpr AttributeTile AttributeTiles[] = {
    {"soft-attack", &DivisionValues::SoftAttack},
    {"hard-attack", &DivisionValues::HardAttack},
    {"defense", &DivisionValues::Defense},
    {"static-defense", &DivisionValues::StaticDefense},
    {"organisation", &DivisionValues::MaxOrganisation},
    {"supply-usage", &DivisionValues::SupplyUsage, 2},
};

// Among all kinds of division, so that the bars of two kinds can be compared.
float HighestValue(const Production& production, float DivisionValues::*value) {
  // Starting at 0 makes an empty list of kinds give 0.
  float highest = 0;
  for (const auto& kind : production.BuildableDivisions) {
    highest = std::max(highest, kind->GetDivision()->*value);
  }
  return highest;
}

// Divisions and everything else are ordered through different calls; an item without a division,
// such as the ICBM template, takes the second.
void Order(Production& production, const Buildable& item) {
  if (const Division* division = item.GetDivision()) {
    production.BuildDivision(*division);
  } else {
    production.BuildElse(item);
  }
}

}  // namespace

PopupProduction::PopupProduction(Game& game)
    : FullscreenMenu(game, "menus/economy/production", ProductionHelp) {
  buildButton.Clicked = [this] { Btn_Build_Click(); };
  buildMoreButton.Clicked = [this] { Btn_BuildMore_Click(); };
}

void PopupProduction::Show(Nation& shown) {
  nation = &shown;
  UpdateBuildOptions();
  UpdateCurrentlyBuilding();
  // An empty entry clears whatever was selected when the menu was last shown.
  Select({});
}

void PopupProduction::BuildableEntry_Click(const BuildableEntry& sender) {
  // Rows are matched by the buildable they link to, so a second click on the selected row clears
  // the selection.
  Select(selected.LinkedBuildable == sender.LinkedBuildable ? BuildableEntry() : sender);
}

// The one button orders what is available, and cancels what is queued.
void PopupProduction::Btn_Build_Click() {
  if (selected.Queued) {
    CancelSelected();
  } else {
    BuildUpTo(1);
  }
}

void PopupProduction::Btn_BuildMore_Click() {
  BuildUpTo(BuildMoreCount);
}

// The head of the queue is selected next, so that tap after tap empties it.
void PopupProduction::CancelSelected() {
  nation->Production.AbortBuilding(*selected.LinkedBuildable);
  game.RefreshNationPanel();
  UpdateCurrentlyBuilding();
  buildingList.ScrollToStart();
  const auto& queue = nation->Production.CurrentlyBuilding;
  // An empty queue gives a null link, which Select treats as nothing selected.
  Select({.LinkedBuildable = queue.empty() ? nullptr : queue.front().get(), .Queued = true});
}

void PopupProduction::BuildUpTo(int count) {
  const Buildable& item = *selected.LinkedBuildable;
  // Affordability is asked again before each order, because the one before has already been paid
  // for. With resources for only two, a request for four orders two and stops.
  for (int ordered = 0; ordered < count && nation->Production.CanAfford(item.Template()); ++ordered) {
    Order(nation->Production, item);
  }
  game.RefreshNationPanel();
  UpdateCurrentlyBuilding();
  buildingList.ScrollTo(buildingList.EntryCount() - 1);
  // The row stays selected, so that it can be ordered again, but its figures are cleared: the queue shows
  // what was ordered, and the stocks what it cost.
  EmptyDetails();
  // The orders may have used up what the next one needs, so the button can change to "Missing
  // resources" while the row stays selected.
  UpdateBuildButton();
}

void PopupProduction::UpdateBuildOptions() {
  std::vector<BuildableEntry> options;
  // One more than the divisions, for the ICBM template added after them.
  options.reserve(nation->Production.BuildableDivisions.size() + 1);
  for (const auto& division : nation->Production.BuildableDivisions) options.push_back({division.get()});
  options.push_back({&nation->Production.TemplateICBM});
  // The number of erased options is also the number still to be researched. With five kinds of
  // division of which two are locked, and an unlocked ICBM, four options are listed and the text
  // reads "2 more to research".
  const auto locked =
      std::erase_if(options, [](const auto& option) { return option.LinkedBuildable->Locked; });
  ShowEntries(buildOptionList, std::move(options));

  Get("unresearched").SetActive(locked > 0);
  Get<Label>("unresearched/text").SetText(fmt::format("{} more to research", locked));
}

void PopupProduction::UpdateCurrentlyBuilding() {
  const auto& queue = nation->Production.CurrentlyBuilding;
  Get<Label>("queue-caption")
      .SetText(queue.empty() ? "Currently building" : fmt::format("Currently building ({})", queue.size()));
  Get("empty-queue").SetActive(queue.empty());
  buildingList.SetActive(!queue.empty());
  ShowQueueNeeds();

  std::vector<BuildableEntry> entries;
  entries.reserve(queue.size());
  for (const auto& item : queue) entries.push_back({.LinkedBuildable = item.get(), .Queued = true});
  ShowEntries(buildingList, std::move(entries));
}

void PopupProduction::ShowQueueNeeds() {
  const float points = nation->Industry.GetProductionIP();
  const float needed = nation->Industry.GetNeededProductionIP();
  Get<Label>("points/amount").SetText(FixedText(points, 2));
  Get<Label>("needed/amount").SetText(FixedText(needed, 2));
  // Points that exactly meet the need are no shortage.
  Get("shortage").SetActive(points < needed);
}

void PopupProduction::ShowEntries(List& list, std::vector<BuildableEntry> entries) {
  // Counted before the call, because the capture below moves the entries away and the order in
  // which arguments are evaluated is not fixed.
  const int count = Count(entries);
  list.Show(count, [this, entries = std::move(entries)](Widget& row, int index) {
    const BuildableEntry& entry = entries[index];
    entry.ShowIn(row);
    // The selection is read when a row is drawn and not when the list is filled, so refreshing the
    // list is enough to move the highlight.
    row.As<Button>().SetSelected(entry.LinkedBuildable == selected.LinkedBuildable);
    row.As<Button>().Clicked = [this, entry] { BuildableEntry_Click(entry); };
  });
}

void PopupProduction::Select(const BuildableEntry& entry) {
  // Has to be set before the lists are refreshed, since their rows compare themselves with it.
  selected = entry;
  buildOptionList.Refresh();
  buildingList.Refresh();
  const Buildable* item = entry.LinkedBuildable;
  Get("nothing-selected").SetActive(!item);
  selection.SetActive(item != nullptr);
  // The button and the details both need an item, so with none selected only the panels are
  // switched.
  if (!item) return;
  UpdateBuildButton();
  ShowDetails(*item);
}

// A queued item can be cancelled whatever the stocks are, so affordability matters only for new
// orders. The button for several orders is hidden, not just disabled, when it does not apply.
void PopupProduction::UpdateBuildButton() {
  const bool queued = selected.Queued;
  const bool affordable = nation->Production.CanAfford(selected.LinkedBuildable->Template());
  buildMoreButton.SetActive(!queued && affordable);
  buildButton.SetInteractable(queued || affordable);
  if (queued) {
    buildButton.SetText("Cancel");
    buildButton.MakeDanger();
  } else {
    buildButton.SetText(affordable ? "Build" : "Missing resources");
    buildButton.MakePrimary();
  }
}

void PopupProduction::ShowDetails(const Buildable& buildable) {
  const BuildableTemplate& item = buildable.Template();
  const Division* division = buildable.GetDivision();
  selection.Get<Image>("picture").SetPicture(item.Sprite);
  selection.Get<Label>("name").SetText(NameOf(buildable));
  // The number in brackets after a division's name is otherwise a riddle.
  auto& level = selection.Get<Label>("level");
  // An item without a division has no technology level and no attributes, so both parts are hidden
  // for it.
  level.SetActive(division != nullptr);
  if (division) level.SetText(fmt::format("Technology level {}", division->Modernizer.CurrentLevel));

  details.Get<Label>("description").SetText(item.Information);
  details.Get("attributes").SetActive(division != nullptr);
  if (division) ShowAttributes(*division);
  ShowCosts(item);
}

void PopupProduction::ShowAttributes(const Division& division) {
  for (const auto& [id, value, decimals] : AttributeTiles) {
    Widget& tile = details.Get(id);
    tile.Get<Label>("value").SetText(FixedText(division.*value, decimals));
    // The bar is relative to the best kind, locked ones included: a defense of 30 where the
    // highest is 40 fills 0.75 of it.
    tile.Get<ProgressBar>("bar").SetValue(division.*value / HighestValue(nation->Production, value));
  }
  details.Get<Label>("needs-oil/value").SetText(division.UsesOil() ? "Yes" : "No");
  details.Get<ProgressBar>("needs-oil/bar").SetValue(division.UsesOil() ? 1 : 0);
}

void PopupProduction::ShowCosts(const BuildableTemplate& item) {
  // Zero costs stay visible here, as the format does not ask to hide them.
  ShowBuildCosts(details.Get("costs"), item, *nation, {.Decimals = 1});
}

// Clears texts and bars but leaves the picture, name and level, so the panel still tells which
// item is selected. The next selection of an item fills the rest again through ShowDetails.
void PopupProduction::EmptyDetails() {
  details.Get<Label>("description").SetText("");
  for (const auto& tile : AttributeTiles) {
    details.Get<Label>(fmt::format("{}/value", tile.Id)).SetText("");
    details.Get<ProgressBar>(fmt::format("{}/bar", tile.Id)).SetValue(0);
  }
  details.Get<Label>("needs-oil/value").SetText("");
  details.Get<ProgressBar>("needs-oil/bar").SetValue(0);
  EmptyBuildCosts(details.Get("costs"));
}

}  // namespace hexfront
