/*
 * Moves a nation's technologies forward and turns their levels into the inherited factors. In a
 * round the active ones pay and advance in list order, then the locks are looked at again, then
 * UpdateEffects works out the factors. It derives them afresh from the levels instead of adding to
 * them, so it can run any number of times, and a savegame needs to hold only the technologies.
 */
#include "rules/economy/Research.h"

#include "base/Text.h"
#include "rules/economy/UnlockingTechnologies.h"
#include "rules/military/Corps.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// Kinds without a case, placeholders among them, get the base class, whose ActivateEffects does
// nothing.
std::unique_ptr<Technology> CreateTechnology(const TechnologyTemplate& definition, Nation& owner) {
  switch (definition.Kind) {
    case TechKind::Infantry: return std::make_unique<TechInfantry>(definition, owner);
    case TechKind::Vehicles: return std::make_unique<TechVehicles>(definition, owner);
    case TechKind::ICBM: return std::make_unique<TechICBM>(definition, owner);
    default: return std::make_unique<Technology>(definition, owner);
  }
}

}  // namespace

Research::Research(Nation& nation) : nation(nation) {
  for (const TechnologyTemplate& definition : nation.World().Data().Technologies) {
    Technologies.push_back(CreateTechnology(definition, nation));
    // A placeholder's kind equals TechKindCount, one past the end of byKind. The stored pointers
    // survive the growth of the vector, since it holds unique_ptrs.
    if (!definition.Placeholder()) byKind[static_cast<int>(definition.Kind)] = Technologies.back().get();
  }
  // A loop of its own, so that byKind is complete before any effect runs. The factors can keep
  // their defaults, because the kinds that raise one start at level 0.
  for (const auto& technology : Technologies) technology->ActivateEffects();
}

float Research::GetFinalCosts() const {
  float costs = 0;
  for (const auto& technology : Technologies) {
    if (technology->Active()) costs += technology->Template().MoneyCostsPerRound;
  }
  return costs;
}

void Research::DoNextRound() {
  for (const auto& technology : Technologies) {
    if (technology->Active()) PayAndAdvance(*technology);
  }
  // Runs after all have advanced, so a technology opens in the very round in which its last
  // prerequisite is finished, wherever the two stand in the list.
  for (const auto& technology : Technologies) technology->UpdateLockedState();
  UpdateEffects();
}

// A technology that cannot be paid just waits.
void Research::PayAndAdvance(Technology& technology) {
  // A reference, so each payment lowers what the next technology finds. With 50 in stock and costs
  // of 30, 30 and 20, the first pays, the second waits, and the third still gets the remaining 20.
  float& money = nation.ResourceMoney.Amount;
  if (money < technology.Template().MoneyCostsPerRound) return;
  money -= technology.Template().MoneyCostsPerRound;

  // DoNextRound does not report a finished level, so the levels before and after are compared.
  const int oldLevel = technology.Level;
  technology.DoNextRound();
  if (technology.Level == oldLevel) return;
  technology.ActivateEffects();
  if (!nation.IsPlayers()) return;
  nation.World().Interface().ShowInfoLater(
      "Research complete",
      "Sir,\n we have finished researching the following technology:\n" + technology.Template().TechName,
      {&nation});
}

float Research::GetBonus(TechKind kind) const {
  const Technology& technology = GetTech(kind);
  return technology.Template().Bonus * static_cast<float>(technology.Level);
}

void Research::UpdateEffects() {
  // The two industry bonuses add up and do not multiply: 0.1 and 0.2 give 1.3.
  BonusIndustry = 1 + GetBonus(TechKind::EarlyIndustry) + GetBonus(TechKind::AdvancedIndustry);
  if (nation.IsPlayers()) nation.Industry.BalanceIPAfterIncrease();
  BonusMetalGain = 1 + GetBonus(TechKind::Metal);
  BonusOilGain = 1 + GetBonus(TechKind::Oil);
  BonusMaterialGain = 1 + GetBonus(TechKind::Material);
  RecoveryFactor = BaseRecoveryFactor + GetBonus(TechKind::SupplySystem);
  UpdateInfOrgFactor();
  DefensiveFactor = 1 + GetBonus(TechKind::Defensive);
  OffensiveFactor = 1 + GetBonus(TechKind::Offensive);

  const float camouflage = GetBonus(TechKind::Camouflage);
  BonusDefPlane = GetBonus(TechKind::DefPlane) + camouflage;
  BonusDefForest = GetBonus(TechKind::DefForest) + camouflage;
  BonusDefMountains = GetBonus(TechKind::DefMountains) + camouflage;
  BonusDefDesert = GetBonus(TechKind::DefDesert) + camouflage;
}

// Divisions at sea keep their sea values, and catch up when they land.
void Research::UpdateInfOrgFactor() {
  const float factor = 1 + GetBonus(TechKind::MilitaryEdTraining);
  // The exact comparison works because the same level and bonus give the same float. It spares the
  // divisions a recalculation in rounds without a change.
  if (factor == InfOrgFactor) return;
  InfOrgFactor = factor;
  for (const Corps* corps : nation.World().GetCorpsOf_Internal(nation)) {
    if (corps->GetPlace().IsWater()) continue;
    for (const auto& division : corps->Divisions) {
      division->Modernizer.CalculateFinalValues(/*dontChangeOrg=*/true);
    }
  }
  UpdateBuildableDivisions();
}

void Research::UpdateBuildableDivisions() {
  for (const auto& buildable : nation.Production.BuildableDivisions) {
    buildable->GetDivision()->Modernizer.CalculateFinalValues(/*dontChangeOrg=*/false);
  }
}

void Research::GetXMLElement(XmlBuilder parent) const {
  const XmlBuilder element = parent.AddChild("research");
  for (const auto& technology : Technologies) technology->GetXMLElement(element);
}

void Research::ParseFromXML(const XmlElement& element) {
  for (const XmlElement& saved : element.Children()) {
    const std::string name = FromElementName(saved.Name());
    // Placeholders share one name, so a saved one is read into all of them. A saved name that
    // matches nothing is skipped.
    for (const auto& technology : Technologies) {
      if (technology->Template().TechName == name) technology->ParseFromXML(saved);
    }
  }
  // Needs a second pass, because a lock depends on the levels of other technologies, which must
  // all be loaded first.
  for (const auto& technology : Technologies) {
    technology->UpdateLockedState();
    technology->ActivateEffects();
  }
  UpdateEffects();
}

}  // namespace hexfront
