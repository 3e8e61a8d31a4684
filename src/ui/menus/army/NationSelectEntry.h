#pragma once

namespace hexfront {

class Nation;
class Widget;

// A row in the list of an order's possible targets: a nation's flag, how it stands to the player, and its
// size.
class NationSelectEntry {
public:
  NationSelectEntry(Widget& row, const Nation& player) : row(row), player(player) {}

  void SetNation(const Nation& nation) const;

private:
  Widget& row;
  const Nation& player;
};

}  // namespace hexfront
