#pragma once

#include <string>

#include "base/Ref.h"

namespace hexfront {

class Buildable;
class Widget;

// A division's name comes with its level in brackets.
std::string NameOf(const Buildable& buildable);

// A row of the production menu: something that can be built, or an item of the queue with its progress.
struct BuildableEntry {
  void ShowIn(Widget& row) const;

  Ref<Buildable> LinkedBuildable;
  bool Queued = false;
};

}  // namespace hexfront
