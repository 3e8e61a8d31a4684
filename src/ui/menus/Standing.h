#pragma once

// How the player stands with another nation, shown alike wherever the two have dealings.

#include <string_view>

#include "base/Color.h"

namespace hexfront {

class Label;
class Nation;
class Widget;

struct Standing {
  std::string_view Name;
  // Empty where nothing binds the two.
  std::string_view Icon;
  std::string_view ColorName;
};

// By the weightiest contract between the two.
Standing StandingOf(const Nation& nation, const Nation& played);
void ShowStanding(Label& label, const Nation& nation, const Nation& played);

// Plain at 0, and ever more the colour of good or of bad news towards either end of the scale.
Color RelationColor(const Widget& widget, float relation);

// Fills a <nation-summary>.
void ShowNationSummary(Widget& summary, const Nation& nation, const Nation& played);

}  // namespace hexfront
