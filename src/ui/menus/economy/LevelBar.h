#pragma once

namespace hexfront {

class Widget;

// Fills a <level-bar> with one segment for each level. What is under way beyond the levels reached, which may
// be a part of one, shows in another colour.
void ShowLevelBar(Widget& bar, int level, int maxLevel, float underWay);

}  // namespace hexfront
