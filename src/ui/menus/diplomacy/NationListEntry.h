#pragma once

namespace hexfront {

class Nation;
class Widget;

// A tile of the diplomacy menu: a nation's flag over its relation with the player, and a mark for what binds
// the two.
struct NationListEntry {
  void ShowIn(Widget& row, const Nation& played) const;

  const Nation& LinkedNation;
};

}  // namespace hexfront
