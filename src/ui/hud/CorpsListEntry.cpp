/*
 * Fills one row from its corps and keeps it current. OnFrame checks each frame whether the corps
 * is gone, the row was marked dirty or the selection changed, and only then destroys or refills
 * it.
 */
#include "ui/hud/CorpsListEntry.h"

#include <utility>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "rules/military/Corps.h"

namespace hexfront {
namespace {

struct State {
  std::string_view Text;
  std::string_view ColorName;
};

// The first match wins: a corps that fights and also has a move order shows as fighting. One that
// both attacks and defends shows as attacker.
State StateOf(const Corps& corps) {
  if (corps.Surrendered) return {"Surrendered", "text"};
  if (corps.IsInBattle()) {
    const bool onlyDefends = corps.IsInBattleDefender() && !corps.IsInBattleAttacker();
    return {onlyDefends ? "Fighting (as defender)" : "Fighting (as attacker)", "bad"};
  }
  return corps.HasMoveOrder() ? State{"Moving", "good"} : State{"Standing", "text"};
}

}  // namespace

CorpsListEntry::CorpsListEntry(Interface& interface, Corps& corps, std::function<void(Corps&)> clicked)
    : View(interface, "hud/corps-entry"), linkedCorps(&corps) {
  button.Clicked = [this, clicked = std::move(clicked)] {
    // The corps can vanish before the next OnFrame removes the row, so a click in between must do
    // nothing.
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
  // Needs a living corps, which the constructor and OnFrame ensure.
  const Corps& corps = *linkedCorps;
  button.SetSelected(corps.Selected);
  // Without a typical division the picture stays as it was.
  if (const Division* typical = corps.GetMostOftenDivision()) {
    Get<Image>("avatar").SetPicture(typical->Template().Buildable.Sprite);
  }
  Get<Label>("count").SetText(fmt::format("{} Divisions", corps.Divisions.size()));
  Get<Label>("organisation")
      .SetText(
          fmt::format("Organisation: {}/{}", FixedText(corps.GetOrg(), 0), FixedText(corps.GetMaxOrg(), 0)));
  ListDivisions(corps);

  const State state = StateOf(corps);
  auto& stateText = Get<Label>("state");
  stateText.SetText(state.Text);
  stateText.SetColor(ThemeColor(state.ColorName));
}

void CorpsListEntry::ListDivisions(const Corps& corps) {
  // Emptied first, or each refill would append the names again.
  divisionList.Clear();
  for (const auto& division : corps.Divisions) {
    divisionList.AddItem().As<Label>().SetText(division->DivisionName());
  }
  divisionList.SetActive(!corps.Divisions.empty());
}

}  // namespace hexfront
