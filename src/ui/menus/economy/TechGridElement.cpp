/*
 * Draws one technology as a clickable cell. The constructor sets what stays the same while the
 * menu is open: picture, name, level text and the faded look of a locked technology. UpdateData
 * redraws what a click can change, namely outline, mark and progress. The cell keeps a reference
 * to its technology, which must therefore outlive it.
 */
#include "ui/menus/economy/TechGridElement.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Numbers.h"
#include "rules/economy/Technology.h"
#include "ui/menus/economy/LevelBar.h"

namespace hexfront {
namespace {

constexpr float LockedGroundOpacity = 0.25f;
constexpr float LockedFaceOpacity = 0.5f;
constexpr float OutlineShade = 0.5f;

}  // namespace

TechGridElement::TechGridElement(Interface& interface, const Technology& technology,
                                 std::function<void()> clicked)
    : View(interface, "menus/economy/technology"), linkedTechnology(technology) {
  const TechnologyTemplate& definition = technology.Template();
  Content().As<Button>().Clicked = std::move(clicked);
  Get<Image>("icon").SetPicture(definition.Icon);
  Get<Label>("name").SetText(definition.TechName);

  Content().SetFill(MainColor());
  Get("face").SetOpacity(technology.Locked ? LockedFaceOpacity : 1);
  Get("locked").SetActive(technology.Locked);

  auto& levelText = Get<Label>("level");
  levelText.SetText(fmt::format("{}/{}", technology.Level, definition.MaxLevel));
  levelText.SetColor(ThemeColor(technology.Level != 0 ? "text" : "secondary"));
}

void TechGridElement::UpdateData(const Technology* selected) {
  // Technologies are compared by address. With a null selection no cell matches, and the test for
  // null in the next step keeps IsAwaitedBy from being reached.
  Content().SetBorder(selected == &linkedTechnology ? ThemeColor("warning") : MainColor() * OutlineShade);
  Get("awaited").SetActive(selected && IsAwaitedBy(*selected));
  ShowProgress();
}

Color TechGridElement::MainColor() const {
  return linkedTechnology.Template().Color.WithAlpha(linkedTechnology.Locked ? LockedGroundOpacity : 1);
}

void TechGridElement::ShowProgress() {
  const TechnologyTemplate& definition = linkedTechnology.Template();
  // Progress counts within the current level only: with 8 rounds needed and 6 left, 2 are done,
  // which makes 0.25 and "25%". An idle technology shows 0.
  const int roundsDone = linkedTechnology.Active() ? definition.NeededTime - linkedTechnology.TimeLeft : 0;
  const float progress = static_cast<float>(roundsDone) / static_cast<float>(definition.NeededTime);
  Get("running").SetActive(linkedTechnology.Active());
  Get<Label>("progress").SetText(FixedText(progress * 100, 0) + "%");
  ShowLevelBar(Get("levels"), linkedTechnology.Level, definition.MaxLevel, progress);
}

bool TechGridElement::IsAwaitedBy(const Technology& other) const {
  // Mirrors the two kinds of requirement. At level 1 of 3, this technology is still awaited by one
  // that requires it fully, but no longer by one that requires a single level.
  const TechKind kind = linkedTechnology.Template().Kind;
  return (Contains(other.Template().RequiresFully, kind) && !linkedTechnology.IsAtMaxLevel()) ||
         (Contains(other.Template().RequiresOneLevel, kind) && linkedTechnology.Level == 0);
}

}  // namespace hexfront
