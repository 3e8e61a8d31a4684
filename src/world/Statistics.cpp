/*
 * Rates a nation by its army, economy, technology and territory, and keeps the peak of each rating
 * and of their sum. Each partial method fills one field of Current, and all four must run before
 * the sum is taken. Capping, peaks, saving and loading all walk the Categories table, which ties a
 * field to its two attributes.
 */
#include "world/Statistics.h"

#include <algorithm>
#include <array>

#include "base/Lists.h"
#include "rules/military/Corps.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

constexpr float RatingPerOrganisation = 0.1f;
constexpr float RatingPerIndustryPoint = 2;
constexpr float RatingPerStock = 0.001f;
// Vast stocks could add up beyond what a savegame holds, so a rating stops there.
constexpr float LargestRating = XmlElement::LargestFloat;

// Field points to a member of Ratings, not to a value, so one row serves both Current and Highest.
struct Category {
  float Statistics::Ratings::*Field;
  const char* CurrentAttribute;
  const char* HighestAttribute;
};

constexpr std::array<Category, 5> Categories{{
    {&Statistics::Ratings::Military, "currentMilitary", "highestMilitary"},
    {&Statistics::Ratings::Eco, "currentEco", "highestEco"},
    {&Statistics::Ratings::Tech, "currentTech", "highestTech"},
    {&Statistics::Ratings::Territory, "currentTerritory", "highestTerritory"},
    {&Statistics::Ratings::Rating, "currentRating", "highestRating"},
}};

}  // namespace

// A deleted nation has neither corps nor provinces, so only its technology still counts.
void Statistics::UpdateRating() {
  UpdateRatingMilitary();
  UpdateRatingEco();
  UpdateRatingTech();
  UpdateRatingTerritory();
  // Summed before the parts are capped. The loop then caps the sum like the others, ahead of the
  // comparison with the peak, so no peak set here exceeds the limit.
  Current.Rating = Current.Military + Current.Eco + Current.Tech + Current.Territory;

  for (const Category& category : Categories) {
    float& current = Current.*category.Field;
    current = std::min(current, LargestRating);
    Highest.*category.Field = std::max(Highest.*category.Field, current);
  }
}

void Statistics::UpdateRatingMilitary() {
  float organisation = 0;
  for (const Corps* corps : nation.World().GetCorpsOf_Internal(nation)) organisation += corps->GetOrg();
  Current.Military = organisation * RatingPerOrganisation;
}

void Statistics::UpdateRatingEco() {
  Current.Eco = 0;
  // Leaves the rating at 0 and skips the update of the national resources.
  if (!nation.IsLiving()) return;

  // Brings the totals up to date before they are read below.
  nation.UpdateNationalResources();
  const float stocks = nation.ResourceMetal.Amount + nation.ResourceOil.Amount +
                       nation.ResourceMaterial.Amount + nation.ResourceMoney.Amount +
                       nation.ResourceManpower.Amount;
  // One point of industry weighs as much as 2000 units of stock. With 20 industry and stocks of
  // 5000 the rating is 40 + 5 = 45.
  Current.Eco = RatingPerIndustryPoint * nation.ResourceIndustry.Amount + RatingPerStock * stocks;
}

void Statistics::UpdateRatingTech() {
  Current.Tech = static_cast<float>(nation.CountTechnologyLevels());
}

void Statistics::UpdateRatingTerritory() {
  const WorldController& world = nation.World();
  // The larger count wins, so land lost to an occupier still counts for its owner: owning 10 and
  // controlling 7 gives 10, owning 10 and controlling 12 gives 12.
  Current.Territory = static_cast<float>(
      std::max(world.CountOwnedProvinces(nation), Count(world.GetControlledProvinces_Internal(nation))));
}

void Statistics::GetXMLElement(XmlBuilder parent) const {
  XmlBuilder element = parent.AddChild("statistics");
  for (const Category& category : Categories) {
    element.Float(category.CurrentAttribute, Current.*category.Field);
  }
  for (const Category& category : Categories) {
    element.Float(category.HighestAttribute, Highest.*category.Field);
  }
}

// Peaks are taken as saved and not worked out from the current values.
void Statistics::ParseFromXML(const XmlElement& element) {
  for (const Category& category : Categories) {
    Current.*category.Field = element.Float(category.CurrentAttribute, 0);
    Highest.*category.Field = element.Float(category.HighestAttribute, 0);
  }
}

}  // namespace hexfront
