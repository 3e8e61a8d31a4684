#pragma once

#include "base/Ref.h"

namespace hexfront {

class Division;
class Widget;

// A division in one of the two lists of a corps that is being split.
struct DivisionListEntry {
  void ShowIn(Widget& row) const;

  Ref<Division> LinkedDivision;
};

}  // namespace hexfront
