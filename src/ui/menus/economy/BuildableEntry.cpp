#include "ui/menus/economy/BuildableEntry.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "rules/economy/Buildable.h"
#include "rules/military/Division.h"
#include "world/ProvinceEnhancement.h"

namespace hexfront {
namespace {

float ProgressOf(const Buildable& item) {
  const int rounds = item.Template().RoundsToBuild;
  return static_cast<float>(rounds - item.RoundsLeft) / static_cast<float>(rounds);
}

}  // namespace

std::string NameOf(const Buildable& buildable) {
  if (const Division* division = buildable.GetDivision()) {
    return fmt::format("{} ({})", division->DivisionName(), division->Modernizer.CurrentLevel);
  }
  if (buildable.LinkedEnhancement) return buildable.LinkedEnhancement->Template().Title;
  return buildable.Template().BuildName;
}

BuildableEntry::BuildableEntry(Interface& interface, Buildable& buildable, bool queued)
    : View(interface, "menus/economy/buildable"), linkedBuildable(&buildable), queued(queued) {
  std::string name = NameOf(buildable);
  if (queued) {
    name += fmt::format(" ({}%)", FixedText(ProgressOf(buildable) * 100, 0));
    Get<ProgressBar>("progress").SetValue(ProgressOf(buildable));
  }
  Get("progress").SetActive(queued);
  Get<Label>("name").SetText(name);
  Get<Image>("icon").SetPicture(buildable.Template().Sprite);
}

}  // namespace hexfront
