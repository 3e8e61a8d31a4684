#pragma once

namespace hexfront {

class Nation;
class Widget;

// One of an order's possible targets: a nation's flag, how it stands to the player, and its size.
struct NationSelectEntry {
  void ShowIn(Widget& row, const Nation& played) const;

  const Nation& LinkedNation;
};

}  // namespace hexfront
