#pragma once

#include <map>
#include <string_view>

namespace hexfront {

class PopupGeneral;

// How much of the game a run has reached.
class Coverage {
public:
  // Throws Error for a kind that is missing from the table of popups.
  void CountPopup(const PopupGeneral& popup);
  void CountEvent(std::string_view literal) { ++events[literal]; }

  bool HasSeenEveryPopup() const;
  void Print() const;

  int Inputs = 0;

private:
  std::map<std::string_view, int> popups;
  std::map<std::string_view, int> events;
};

}  // namespace hexfront
