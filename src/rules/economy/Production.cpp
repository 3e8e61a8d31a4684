/*
 * Runs a nation's build queue from payment to delivery. Build charges goods and money at once and
 * appends the item; DoNextRound then walks the queue from the front, counts down the items that
 * the round's points cover, and hands completed ones to Finish. One cost table drives the check,
 * the charge and the refund, so the three agree on which resources count. Loading finds divisions
 * by name in BuildableDivisions, which the constructor fills.
 */
#include "rules/economy/Production.h"

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "rules/military/Division.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Pairs a resource with the template field that holds its price, so that one loop can read every
// price. The industry price is left out because it falls due each round, not once.
struct Cost {
  ResourceKind Kind;
  float BuildableTemplate::*Amount;
};

// In the order in which they are paid and refunded.
constexpr std::array<Cost, 5> Costs{{{ResourceKind::Manpower, &BuildableTemplate::CostsManpower},
                                     {ResourceKind::Material, &BuildableTemplate::CostsMaterial},
                                     {ResourceKind::Metal, &BuildableTemplate::CostsMetal},
                                     {ResourceKind::Money, &BuildableTemplate::CostsMoney},
                                     {ResourceKind::Oil, &BuildableTemplate::CostsOil}}};

}  // namespace

// Here `nation` is the parameter, so TemplateICBM can be built from it although the member of that
// name is declared later and bound later.
Production::Production(Nation& nation) : TemplateICBM(nation.World().Data().TemplateICBM), nation(nation) {
  for (const DivisionTemplate& definition : nation.World().Data().Divisions) {
    BuildableDivisions.push_back(std::make_unique<Buildable>(std::make_unique<Division>(definition, nation)));
    // Every pattern starts locked, and nothing in this class clears the flag.
    BuildableDivisions.back()->Locked = true;
  }
  TemplateICBM.Locked = true;
}

// Defined here because destroying PlacableDivisions needs the complete Division type.
Production::~Production() = default;

// The industry points are held against the nation's total, not against its share for production.
bool Production::CanAfford(const BuildableTemplate& buildable) {
  nation.UpdateNationalResources();
  const auto isCovered = [&](Cost cost) {
    // An exact match is enough: a stock of 100 covers a price of 100.
    return buildable.*cost.Amount <= nation.GetResource(cost.Kind).Amount;
  };
  return std::ranges::all_of(Costs, isCovered) &&
         buildable.CostsIndustryPerRound <= nation.ResourceIndustry.Amount;
}

// The queue gets a clone, so the pattern in BuildableDivisions stays where it is and can be
// ordered again.
void Production::BuildDivision(const Division& division) {
  Build(std::make_unique<Buildable>(division.Clone()));
}

void Production::BuildElse(const Buildable& buildable) {
  Build(std::make_unique<Buildable>(buildable.Template()));
}

// The queued item points back to this very enhancement, which therefore has to outlive it.
void Production::BuildEnhancement(ProvinceEnhancement& enhancement) {
  Build(std::make_unique<Buildable>(enhancement));
}

void Production::Build(std::unique_ptr<Buildable> buildable) {
  for (const Cost cost : Costs) nation.ReduceResource(cost.Kind, buildable->Template().*cost.Amount);
  buildable->RoundsLeft = buildable->Template().RoundsToBuild;
  CurrentlyBuilding.push_back(std::move(buildable));
}

void Production::AbortBuilding(const Buildable& buildable) {
  const auto item = std::ranges::find(CurrentlyBuilding, &buildable, &std::unique_ptr<Buildable>::get);
  if (item == CurrentlyBuilding.end()) return;
  // The refund must come before the erase: `buildable` is the queue's own item and is destroyed
  // with its entry.
  for (const Cost cost : Costs) nation.IncreaseResource(cost.Kind, buildable.Template().*cost.Amount);
  CurrentlyBuilding.erase(item);
}

// Each queued entry stands for one level, so an enhancement ordered twice counts as 2.
int Production::CountQueuedLevels(const ProvinceEnhancement& enhancement) const {
  return static_cast<int>(std::ranges::count(CurrentlyBuilding, &enhancement, &Buildable::LinkedEnhancement));
}

std::unique_ptr<Division> Production::TakePlacableDivision(const Division& division) {
  const auto entry = std::ranges::find(PlacableDivisions, &division, &std::unique_ptr<Division>::get);
  if (entry == PlacableDivisions.end()) return nullptr;
  // Ownership leaves the list before the entry is erased, otherwise the erase would destroy the
  // division.
  std::unique_ptr<Division> taken = std::move(*entry);
  PlacableDivisions.erase(entry);
  return taken;
}

Buildable* Production::FindBuildableDivision(std::string_view name) const {
  for (const auto& buildable : BuildableDivisions) {
    if (buildable->Template().BuildName == name) return buildable.get();
  }
  // RestoreQueuedItem reads this null as "not a division".
  return nullptr;
}

// Points that are left over are lost.
void Production::DoNextRound() {
  const float budget = nation.Industry.GetProductionIP();
  float needed = 0;
  for (auto item = CurrentlyBuilding.begin(); item != CurrentlyBuilding.end();) {
    // The sum runs over all items so far, finished ones included. With 10 points and items that
    // ask 4, 5, 3 and 1, it goes 4, 9, 12: the third item stops the round, and the fourth gets
    // nothing although it asks only 1.
    needed += (*item)->Template().CostsIndustryPerRound;
    if (!CoversNeed(budget, needed)) return;
    // An item with 1 round left drops to 0 and is finished in this same round, so RoundsToBuild is
    // the number of funded rounds.
    if (--(*item)->RoundsLeft > 0) {
      ++item;
      continue;
    }
    // The item is taken out of the queue before Finish runs, so CountQueuedLevels no longer counts
    // a level that is just being added. The erase returns the next item, which may still be funded
    // this round.
    const std::unique_ptr<Buildable> finished = std::move(*item);
    item = CurrentlyBuilding.erase(item);
    Finish(*finished);
  }
}

// The tests run from the special to the general: a linked enhancement, then a division, and what
// is left is a missile. The division is moved out, because the Buildable itself dies when
// DoNextRound goes on.
void Production::Finish(Buildable& buildable) {
  if (buildable.LinkedEnhancement) {
    FinishEnhancement(*buildable.LinkedEnhancement);
  } else if (buildable.division) {
    PlacableDivisions.push_back(std::move(buildable.division));
  } else if (nation.ICBMs < Nation::MostICBMs) {
    ++nation.ICBMs;
  }
}

void Production::FinishEnhancement(ProvinceEnhancement& enhancement) {
  if (enhancement.Level < ProvinceEnhancement::HighestSavedLevel) ++enhancement.Level;
  // Comes after the level has changed and before the icons are refreshed, and runs even if the
  // level was already at its cap.
  enhancement.Calculate();
  nation.World().Map().UpdateIcons(enhancement.GetProvince());

  if (!nation.IsPlayers()) return;
  nation.World().Interface().ShowInfoLater("Province enhancement",
                                           "We have finished building the following province enhancement:\n" +
                                               enhancement.Template().Buildable.BuildName,
                                           {&nation});
  if (enhancement.Template().Kind == EnhancementKind::Industry) nation.Industry.BalanceIPAfterIncrease();
}

void Production::GetXMLElement(XmlBuilder parent) const {
  XmlBuilder element = parent.AddChild("production");
  const XmlBuilder queue = element.AddChild("currentlyBuilding");
  for (const auto& item : CurrentlyBuilding) item->GetXMLElement(queue);
  XmlBuilder waiting = element.AddChild("placableDivisions");
  for (const auto& division : PlacableDivisions) {
    waiting.AddChild("division").Text("name", ToElementName(division->DivisionName()));
  }
}

void Production::ParseFromXML(const XmlElement& element) {
  // Both lists are appended to and not cleared, so loading expects a Production whose lists are
  // still empty.
  for (const XmlElement& item : element.Child("currentlyBuilding").Children()) {
    std::unique_ptr<Buildable> restored = RestoreQueuedItem(item);
    if (!restored) continue;
    restored->ParseFromXML(item);
    CurrentlyBuilding.push_back(std::move(restored));
  }
  for (const XmlElement& waiting : element.Child("placableDivisions").Children()) {
    // A waiting division is saved by name alone and comes back as a clone of today's pattern. One
    // whose name is unknown is dropped.
    if (const Buildable* pattern = FindBuildableDivision(FromElementName(waiting.Text("name")))) {
      PlacableDivisions.push_back(pattern->GetDivision()->Clone());
    }
  }
}

// Whatever is neither an enhancement nor a division is taken for a missile. An enhancement whose province or
// kind is gone is left out: nothing else of the game depends on it.
std::unique_ptr<Buildable> Production::RestoreQueuedItem(const XmlElement& element) const {
  const std::string name = FromElementName(element.Text("name"));
  if (!element.Has("linkedProvince")) {
    const Buildable* pattern = FindBuildableDivision(name);
    return pattern ? std::make_unique<Buildable>(pattern->GetDivision()->Clone())
                   : std::make_unique<Buildable>(TemplateICBM.Template());
  }
  Province* province = nation.World().GetProvinceByUID(element.Text("linkedProvince"));
  if (!province) return nullptr;
  // The loop must go by reference, since the new item keeps pointing to the province's own
  // enhancement.
  for (ProvinceEnhancement& enhancement : province->Enhancements) {
    if (enhancement.Template().Buildable.BuildName == name) return std::make_unique<Buildable>(enhancement);
  }
  return nullptr;
}

}  // namespace hexfront
