/*
 * Shows one enhancement's standing and queued levels as a text and a segmented bar. The
 * constructor sets the icon and title once, while the levels are read anew on each update, so a
 * change to the queue shows only after UpdateData is called.
 */
#include "ui/menus/economy/EnhancementEntry.h"

#include <fmt/format.h>

#include "rules/economy/Production.h"
#include "ui/hud/Figures.h"
#include "ui/menus/economy/LevelBar.h"
#include "world/ProvinceEnhancement.h"

namespace hexfront {

EnhancementEntry::EnhancementEntry(Interface& interface, ProvinceEnhancement& enhancement,
                                   const Production& production)
    : View(interface, "menus/economy/enhancement"), LinkedEnhancement(enhancement), production(production) {
  Get<Image>("icon").SetPicture(enhancement.Template().Icon);
  Get<Label>("name").SetText(enhancement.Template().Title);
  UpdateData();
}

// With level 2 of 5 and one level queued, the text reads "2/5 (+1)"; with nothing queued the
// brackets are left out.
void EnhancementEntry::UpdateData() {
  const int level = LinkedEnhancement.Level;
  const int maxLevel = LinkedEnhancement.Template().MaxLevel;
  const int queued = production.CountQueuedLevels(LinkedEnhancement);

  std::string text = fmt::format("{}/{}", level, maxLevel);
  if (queued > 0) text += fmt::format(" (+{})", queued);
  ShowFigure(Get<Label>("level"), text, static_cast<float>(level));
  ShowLevelBar(Get("levels"), level, maxLevel, static_cast<float>(queued));
}

// Level 3 with 2 levels queued already counts as the maximum of 5, which keeps further levels from
// being ordered.
bool EnhancementEntry::IsAtMaxLevel() const {
  return LinkedEnhancement.Level + production.CountQueuedLevels(LinkedEnhancement) >=
         LinkedEnhancement.Template().MaxLevel;
}

}  // namespace hexfront
