#include "ui/hud/CorpsListEntry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "rules/military/Corps.h"

namespace hexfront {
namespace {

struct State {
  std::string_view Text;
  std::string_view ColorName;
};

State StateOf(const Corps& corps) {
  if (corps.Surrendered) return {"Surrendered", "text"};
  if (corps.IsInBattle()) {
    const bool onlyDefends = corps.IsInBattleDefender() && !corps.IsInBattleAttacker();
    return {onlyDefends ? "Fighting (as defender)" : "Fighting (as attacker)", "bad"};
  }
  return corps.HasMoveOrder() ? State{"Moving", "good"} : State{"Standing", "text"};
}

// Each kind once, in the order in which the kinds first come in the corps, with its count where it has more
// than one: a big corps would otherwise repeat one name dozens of times.
std::string ListDivisions(const Corps& corps) {
  std::vector<std::pair<std::string_view, int>> kinds;
  for (const auto& division : corps.Divisions) {
    const std::string_view name = division->DivisionName();
    const auto known = std::ranges::find(kinds, name, &std::pair<std::string_view, int>::first);
    if (known == kinds.end()) {
      kinds.emplace_back(name, 1);
    } else {
      ++known->second;
    }
  }
  std::string names;
  for (const auto& [name, count] : kinds) {
    if (!names.empty()) names += " · ";
    // Held together, so that a wrapped line never ends in a bare count.
    names += count == 1 ? std::string(name) : fmt::format("{}\u00A0×\u00A0{}", count, name);
  }
  return names;
}

}  // namespace

CorpsListEntry::CorpsListEntry(Interface& interface, Corps& corps, std::function<void(Corps&)> clicked)
    : View(interface, "hud/corps-entry"), linkedCorps(&corps) {
  button.Clicked = [this, clicked = std::move(clicked)] {
    if (linkedCorps) clicked(*linkedCorps);
  };
  Refresh();
}

void CorpsListEntry::OnFrame(float /*frameTime*/) {
  if (!linkedCorps) {
    Destroy();
  } else if (std::exchange(dirty, false) || button.IsSelected() != linkedCorps->Selected) {
    Refresh();
  }
}

void CorpsListEntry::Refresh() {
  const Corps& corps = *linkedCorps;
  button.SetSelected(corps.Selected);
  if (const Division* typical = corps.GetMostOftenDivision()) {
    Get<Image>("avatar").SetPicture(typical->Template().Buildable.Sprite);
  }
  Get<Label>("count").SetText(fmt::format("{} Divisions", corps.Divisions.size()));
  Get<Label>("organisation")
      .SetText(
          fmt::format("Organisation: {}/{}", FixedText(corps.GetOrg(), 0), FixedText(corps.GetMaxOrg(), 0)));
  Get<Label>("divisions").SetText(ListDivisions(corps));

  const State state = StateOf(corps);
  auto& stateText = Get<Label>("state");
  stateText.SetText(state.Text);
  stateText.SetColor(ThemeColor(state.ColorName));
}

}  // namespace hexfront
