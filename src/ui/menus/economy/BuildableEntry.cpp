/*
 * Turns a buildable into a row with name, icon and, for a queue item, its progress as both a
 * percentage and a bar.
 */
#include "ui/menus/economy/BuildableEntry.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "platform/widgets/Widgets.h"
#include "rules/economy/Buildable.h"
#include "rules/military/Division.h"
#include "world/ProvinceEnhancement.h"

namespace hexfront {
namespace {

// The share of rounds already done: with 4 rounds to build and 1 left it is 3 / 4 = 0.75. Without
// the casts, integer division would drop the fraction.
float ProgressOf(const Buildable& item) {
  const int rounds = item.Template().RoundsToBuild;
  return static_cast<float>(rounds - item.RoundsLeft) / static_cast<float>(rounds);
}

}  // namespace

// The first match wins: a division, then a linked enhancement's title, then the template's own
// build name.
std::string NameOf(const Buildable& buildable) {
  if (const Division* division = buildable.GetDivision()) {
    return fmt::format("{} ({})", division->DivisionName(), division->Modernizer.CurrentLevel);
  }
  if (buildable.LinkedEnhancement) return buildable.LinkedEnhancement->Template().Title;
  return buildable.Template().BuildName;
}

void BuildableEntry::ShowIn(Widget& row) const {
  const Buildable& item = *LinkedBuildable;
  std::string name = NameOf(item);
  auto& progress = row.Get<ProgressBar>("progress");
  // Set in both cases, so a row that showed a queue item before does not keep its bar.
  progress.SetActive(Queued);
  if (Queued) {
    name += fmt::format(" ({}%)", FixedText(ProgressOf(item) * 100, 0));
    progress.SetValue(ProgressOf(item));
  }
  row.Get<Label>("name").SetText(name);
  row.Get<Image>("icon").SetPicture(item.Template().Sprite);
}

}  // namespace hexfront
