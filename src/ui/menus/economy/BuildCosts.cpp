/*
 * Fills the seven pills of a cost sheet from an item's template and colours each figure by whether
 * the payer's stock covers it. Filling and emptying address the pills by the same ids, so the two
 * lists of ids have to stay in step.
 */
#include "ui/menus/economy/BuildCosts.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "platform/widgets/Label.h"
#include "world/Nation.h"

namespace hexfront {

void ShowBuildCosts(Widget& sheet, const BuildableTemplate& item, const Nation& payer, CostsFormat format) {
  const auto show = [&](std::string_view id, float value, int decimals, bool covered) {
    Widget& pill = sheet.Get(id);
    pill.SetActive(value != 0 || !format.HidesZeros);
    auto& amount = pill.Get<Label>("amount");
    amount.SetText(FixedText(value, decimals));
    amount.SetColor(sheet.ThemeColor(covered ? "good" : "bad"));
  };
  const auto showCost = [&](std::string_view id, float cost, const Resource& stock) {
    // A stock exactly equal to the cost still counts as covered.
    show(id, cost, format.Decimals, cost <= stock.Amount);
  };

  showCost("metal", item.CostsMetal, payer.ResourceMetal);
  showCost("oil", item.CostsOil, payer.ResourceOil);
  showCost("material", item.CostsMaterial, payer.ResourceMaterial);
  showCost("money", item.CostsMoney, payer.ResourceMoney);
  showCost("manpower", item.CostsManpower, payer.ResourceManpower);
  // Industry is compared as a rate per round and is not multiplied by the rounds to build.
  showCost("industry", item.CostsIndustryPerRound, payer.ResourceIndustry);
  // Rounds are not paid from a stock, so they take the "good" colour and no decimals, whatever the
  // format says.
  show("rounds", static_cast<float>(item.RoundsToBuild), 0, true);
}

void EmptyBuildCosts(Widget& sheet) {
  for (const std::string_view id : {"metal", "oil", "material", "money", "manpower", "industry", "rounds"}) {
    sheet.Get<Label>(fmt::format("{}/amount", id)).SetText("");
  }
}

}  // namespace hexfront
