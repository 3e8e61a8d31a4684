#pragma once

#include <vector>

#include "ui/menus/statistics/StatisticEntry.h"
#include "ui/popups/PopupGeneral.h"

namespace hexfront {

// The ranking of all nations, living and eliminated, in five tabs. It is also the last screen of a game.
class PopupStats final : public PopupGeneral {
public:
  explicit PopupStats(Game& game);

  // Outside global mode only the player's nation, its allies and the eliminated give their figures away.
  void Show(bool globalMode, bool quitAfterClosed);

private:
  void CreateEntries(bool globalMode);
  void SelectTab(StatisticsTab tab);
  void SortEntries(StatisticsTab tab);
  void ShowOurPlace();
  void Ok_Click();

  std::vector<StatisticEntry> entries;
  bool quitsGame = false;
  List& ranking = Get<List>("ranking");
};

}  // namespace hexfront
