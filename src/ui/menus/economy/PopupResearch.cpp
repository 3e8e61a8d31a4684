/*
 * Fills a grid with one cell per technology and shows the details of whichever is selected. Show
 * builds the cells, and from then on each click changes one thing, either the selection or the
 * activity of the selected technology, and calls UpdateData. That redraws the cells, the total
 * costs and the details from the nation's current state, so no handler has to patch single
 * widgets. Show has to come before any click, as UpdateData reads the nation.
 */
#include "ui/menus/economy/PopupResearch.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "ui/Game.h"
#include "ui/menus/economy/TechGridElement.h"
#include "world/Nation.h"

namespace hexfront {
namespace {

constexpr const char* ResearchHelp =
    "Research menu\n\n"
    "Here you research new technologies and increase their levels. Some improve the national economy, others "
    "the army. Any number can run at once: each costs money every round, waits while there is none, and goes "
    "on to its next level by itself.\n\n"
    "Slightly transparent technologies are locked. They become available once their required predecessors "
    "have been researched. Select one to see which those are.";

// Lists the requirements whether or not they are met already. Each line brings its own leading
// line break, so "Required:" stands alone above them; without requirements the text is empty and
// the description starts with the effects.
std::string DescribeRequirements(const Technology& technology) {
  const Research& research = technology.GetOwner().Research;
  std::string lines;
  for (const TechKind kind : technology.Template().RequiresFully) {
    const TechnologyTemplate& required = research.GetTech(kind).Template();
    lines += fmt::format("\n'{}' Level {}", required.TechName, required.MaxLevel);
  }
  for (const TechKind kind : technology.Template().RequiresOneLevel) {
    lines += fmt::format("\n'{}' Level 1", research.GetTech(kind).Template().TechName);
  }
  return lines.empty() ? "" : "Required:" + lines + "\n";
}

}  // namespace

PopupResearch::PopupResearch(Game& game) : FullscreenMenu(game, "menus/economy/research", ResearchHelp) {
  // One handler serves both buttons, since it flips the state, and UpdateButtonColor shows at most
  // one of them.
  for (const char* id : {"research", "cancel"}) Get<Button>(id).Clicked = [this] { Button_Click(); };
}

void PopupResearch::Show(Nation& shown) {
  nation = &shown;
  Widget& grid = Get("technologies");
  for (const auto& entry : nation->Research.Technologies) {
    Technology& technology = *entry;
    // A placeholder takes up a place in the grid but is not put in the cells, so it is neither
    // clickable nor updated.
    if (technology.Template().Placeholder()) {
      grid.Create<Widget>(GetInterface());
    } else {
      cells.push_back(&grid.Create<TechGridElement>(GetInterface(), technology,
                                                    [this, &technology] { Tech_Click(technology); }));
    }
  }
  UpdateData();
}

void PopupResearch::Tech_Click(Technology& technology) {
  // A second click on the selected technology clears the selection.
  selected = selected == &technology ? nullptr : &technology;
  UpdateData();
}

void PopupResearch::Button_Click() {
  // Needs a selection. Both buttons lie within the details, which UpdateData hides while there is
  // none.
  selected->SetActive(!selected->Active());
  UpdateData();
  game.RefreshNationPanel();
}

void PopupResearch::UpdateData() {
  for (TechGridElement* cell : cells) cell->UpdateData(selected);
  Get<Label>("total/amount").SetText(FixedText(nation->Research.GetFinalCosts(), 2));
  Get("nothing-selected").SetActive(!selected);
  details.SetActive(selected != nullptr);
  if (selected) ShowTechDetails(*selected);
}

void PopupResearch::ShowTechDetails(const Technology& technology) {
  const TechnologyTemplate& definition = technology.Template();
  details.Get<Image>("picture").SetPicture(definition.Icon);
  details.Get<Label>("name").SetText(definition.TechName);
  details.Get<Label>("description")
      .SetText(DescribeRequirements(technology) + "Effects:\n" + technology.GetDescription());
  details.Get<Label>("money/amount").SetText(FixedText(definition.MoneyCostsPerRound, 2));
  // A running technology shows the rounds that are left, any other the full time: with 8 rounds
  // needed and 3 left it says 3, and 8 again once it is cancelled.
  details.Get<Label>("rounds/amount")
      .SetText(std::to_string(technology.Active() ? technology.TimeLeft : definition.NeededTime));
  details.Get("next-level").SetActive(!technology.IsAtMaxLevel());
  UpdateButtonColor(technology);
}

// Where there is no button, a remark in its place says why.
void PopupResearch::UpdateButtonColor(const Technology& technology) {
  // Exactly one of the four widgets is shown. The maximum level is tested first, so a finished
  // technology never counts as unavailable, even if it is locked.
  const bool finished = technology.IsAtMaxLevel();
  const bool available = !finished && !technology.Locked;
  details.Get("research").SetActive(available && !technology.Active());
  details.Get("cancel").SetActive(available && technology.Active());
  details.Get("finished").SetActive(finished);
  details.Get("unavailable").SetActive(!finished && technology.Locked);
}

}  // namespace hexfront
