/*
 * Prepares the states for the industry, research, production and enhancement menus. The functions
 * play to the midgame, write stocks, shares, levels and the building queue straight into the
 * player's nation, and then open a menu by taps. BeginArming is the common base for the busy
 * states, and later steps may replace the shares it sets. Values that other figures depend on are
 * written first and recalculated before the menu opens.
 */
#include <fmt/format.h>

#include "screens/Screens.h"

namespace hexfront {
namespace {

void GiveStocks(TestGame& game, float amount) {
  Nation& nation = game.Played();
  for (const ResourceKind kind : NationalResources) {
    if (kind == ResourceKind::Industry) continue;
    // Taking away the whole stock first makes the new amount replace the old one instead of adding
    // to it. Industry is left out and keeps its value.
    nation.ReduceResource(kind, nation.GetResource(kind).Amount);
    nation.IncreaseResource(kind, amount);
  }
  game->RefreshNationPanel();
}

// A rich nation that can build everything, with more in its queue than its industry can serve.
void BeginArming(TestGame& game) {
  game.PlayMidgame();
  Production& production = game.Played().Production;
  production.CurrentlyBuilding.clear();
  production.TemplateICBM.Locked = false;
  production.BuildEnhancement(Capital(game).GetEnhancement(EnhancementKind::CS));
  for (const auto& kind : production.BuildableDivisions) {
    kind->Locked = false;
    production.BuildDivision(*kind->GetDivision());
  }
  // The first three entries get 1, 2 and 3 rounds. The access is unchecked, so the enhancement and
  // at least two kinds of divisions must be in the queue by now.
  for (int i = 0; i < 3; ++i) production.CurrentlyBuilding[i]->RoundsLeft = i + 1;
  Industry& industry = game.Played().Industry;
  // The queue gets half of what it needs, and 0.4 at the most. With 100 points, a need of 60 gives
  // 0.3 and leaves 0.35 for each other use, while a need of 200 would give 1 and is held at 0.4.
  const float queueShare =
      std::min(0.4f, industry.GetNeededProductionIP() / 2 / game.Played().ResourceIndustry.Amount);
  industry.SetShares({(1 - queueShare) / 2, (1 - queueShare) / 2, queueShare});
  GiveStocks(game, 900);
}

void OpenIndustry(TestGame& game) {
  game.PlayMidgame();
  game.Tap("open-industry");
  game.Tap("supplies/needed");
  game.Tap("supplies/lock");
}

// Together the two needs ask for more points than there are, so "Needed" of the supplies takes from both
// other uses; the nation panel beside the menu shows the rates of the new split.
void PressNeededSupplies(TestGame& game) {
  BeginArming(game);
  game.Played().Industry.SetShares({0.5f, 0.1f, 0.4f});
  game.Tap("open-industry");
  game.Tap("supplies/needed");
}

void OpenShortIndustry(TestGame& game) {
  BeginArming(game);
  game.Tap("open-industry");
  // The queue was already served by half at most, and raising the civil economy this far leaves
  // even less for it, which brings up the warning.
  game.SlideTo("civil-economy/share", 0.8f);
}

// One technology is finished, one half-way through a level, and the rest as the game has left them.
void OpenResearch(TestGame& game) {
  game.PlayMidgame();
  Technology& finished = game.Played().Research.GetTech(TechKind::DefDesert);
  finished.Level = finished.Template().MaxLevel;
  finished.SetActive(false);
  Technology& running = game.Played().Research.GetTech(TechKind::Infantry);
  running.SetActive(true);
  running.TimeLeft /= 2;
  game.Tap("open-research");
}

// With the kind as a template argument each technology has a plain function that fits into the
// table of cases. The entry is found by the name in the game's data, so a renamed technology is
// still found.
template <TechKind Kind>
void OpenTechnology(TestGame& game) {
  OpenResearch(game);
  game.TapText(game.Played().Research.GetTech(Kind).Template().TechName);
}

void OpenEmptyProduction(TestGame& game) {
  game.PlayMidgame();
  game.Played().Production.CurrentlyBuilding.clear();
  // Five of each stock is too little for the first option, which the case for missing resources
  // relies on.
  GiveStocks(game, 5);
  game.Tap("open-production");
}

void OpenProduction(TestGame& game, std::string_view row) {
  BeginArming(game);
  game.Tap("open-production");
  game.Tap(row);
}

void OpenEnhancements(TestGame& game) {
  BeginArming(game);
  // One enhancement of each state: none built, some, and all.
  Province& capital = Capital(game);
  capital.GetEnhancement(EnhancementKind::CS).Level = 0;
  capital.GetEnhancement(EnhancementKind::Industry).Level = 1;
  ProvinceEnhancement& works = capital.GetEnhancement(EnhancementKind::Material);
  works.Level = works.Template().MaxLevel;
  // Levels written directly do not update what depends on them. Each enhancement is calculated
  // first, and the nation's totals are then taken from the results.
  for (ProvinceEnhancement& enhancement : capital.Enhancements) enhancement.Calculate();
  game.Played().UpdateNationalResources();
  game.TapProvince(Capital(game));
  game.Tap("province-tab");
  game.Tap("build");
}

void OpenHelpOf(TestGame& game, std::string_view menu) {
  game.PlayMidgame();
  game.Tap(menu);
  game.Tap("help");
  game.App.StepFor(FadeSeconds);
}

}  // namespace

// In the production menu the missile comes after all divisions, so its option number equals the
// number of divisions: with 8 of them, the divisions are options 0 to 7 and the missile is option
// 8.
std::vector<ScreenCase> EconomyScreens() {
  return {
      {"industry", OpenIndustry, {"civil-economy/share", "supplies/lock", "production/needed", "close"}},
      {"industry-short", OpenShortIndustry, {"production/warning"}},
      {"industry-needed", PressNeededSupplies, {"supplies/needed", "stock-metal/rate"}},
      {"industry-help", [](TestGame& game) { OpenHelpOf(game, "open-industry"); }, {}},
      {"research", OpenResearch, {"technologies/0", "nothing-selected"}},
      {"research-available", OpenTechnology<TechKind::DefMountains>, {"description"}},
      {"research-running", OpenTechnology<TechKind::Infantry>, {"cancel"}},
      {"research-locked", OpenTechnology<TechKind::ICBM>, {"unavailable"}},
      {"research-finished", OpenTechnology<TechKind::DefDesert>, {"finished"}},
      {"research-help", [](TestGame& game) { OpenHelpOf(game, "open-research"); }, {}},
      {"production", OpenEmptyProduction, {"options/0", "empty-queue"}},
      {"production-missing",
       [](TestGame& game) {
         OpenEmptyProduction(game);
         game.Tap("options/0");
       },
       {"build"}},
      {"production-division", [](TestGame& game) { OpenProduction(game, "options/2"); }, {"build-more"}},
      {"production-missile",
       [](TestGame& game) { OpenProduction(game, fmt::format("options/{}", game.Data.Divisions.size())); },
       {"build"}},
      {"production-queued", [](TestGame& game) { OpenProduction(game, "queue/2"); }, {"build"}},
      {"production-ordered",
       [](TestGame& game) {
         OpenProduction(game, "options/0");
         game.Tap("build-more");
       },
       {"build", "build-more"}},
      {"production-help", [](TestGame& game) { OpenHelpOf(game, "open-production"); }, {}},
      {"enhancements", OpenEnhancements, {"enhancements/3", "close"}},
      {"enhancements-selected",
       [](TestGame& game) {
         OpenEnhancements(game);
         game.Tap("enhancements/1");
         game.Tap("details/build");
       },
       {"details/build"}},
      {"enhancements-complete",
       [](TestGame& game) {
         OpenEnhancements(game);
         game.Tap("enhancements/2");
       },
       {"details/build"}},
  };
}

}  // namespace hexfront
