#pragma once

#include <string>

#include "base/Ref.h"
#include "platform/widgets/Widgets.h"

namespace hexfront {

class Buildable;

// A division's name comes with its level in brackets.
std::string NameOf(const Buildable& buildable);

// A row of the production menu: something that can be built, or an item of the queue with its progress.
class BuildableEntry final : public View {
public:
  BuildableEntry(Interface& interface, Buildable& buildable, bool queued);

  Buildable& LinkedBuildable() const { return *linkedBuildable; }
  bool IsQueued() const { return queued; }
  Button& Row() const { return Content().As<Button>(); }

private:
  Ref<Buildable> linkedBuildable;
  bool queued;
};

}  // namespace hexfront
