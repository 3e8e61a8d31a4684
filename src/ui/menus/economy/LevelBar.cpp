/*
 * Rebuilds a level bar from nothing on each call, one segment per possible level.
 */
#include "ui/menus/economy/LevelBar.h"

#include "platform/widgets/ProgressBar.h"

namespace hexfront {

void ShowLevelBar(Widget& bar, int level, int maxLevel, float underWay) {
  bar.Clear();
  for (int i = 0; i < maxLevel; ++i) {
    auto& segment = bar.AddItem().As<ProgressBar>();
    // With level 2 and 0.5 under way, the first three segments get 2.5, 1.5 and 0.5.
    segment.SetValue(static_cast<float>(level - i) + underWay);
    if (i >= level) segment.SetColor(bar.ThemeColor("good"));
  }
}

}  // namespace hexfront
