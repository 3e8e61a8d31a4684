#pragma once

#include <string>

namespace hexfront {

class Nation;
class Widget;

enum class StatisticsTab { Military, Eco, Tech, Territory, Summary };

// One nation's line in the statistics. A living nation is measured as it is now, an eliminated one as it was
// at its height.
class StatisticEntry {
public:
  // The values of a nation that is not visible read "?", apart from its territory.
  StatisticEntry(const Nation& nation, bool visible) : nation(&nation), visible(visible) {}

  const Nation& LinkedNation() const { return *nation; }
  bool Visible() const { return visible; }
  float Rating(StatisticsTab tab) const;

  // The row's bar is full at the best rating.
  void ShowIn(Widget& row, StatisticsTab tab, int place, float bestRating) const;

private:
  void UpdatePointsMilitary(Widget& row) const;
  void UpdatePointsEco(Widget& row) const;
  void UpdatePointsTerritory(Widget& row) const;
  void UpdatePointsSummary(Widget& row) const;
  void UpdateLabels(Widget& row, float rating, float bestRating) const;
  std::string IfVisible(float value, int decimals) const;
  void ShowNation(Widget& row) const;
  bool IsFaded() const;

  const Nation* nation;
  bool visible;
};

}  // namespace hexfront
