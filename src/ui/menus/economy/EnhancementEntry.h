#pragma once

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Production;
class ProvinceEnhancement;

// A tile of the enhancement menu: one enhancement of the province, with the levels that stand and those that
// wait in the build queue.
class EnhancementEntry final : public View {
public:
  EnhancementEntry(Interface& interface, ProvinceEnhancement& enhancement, const Production& production);

  void UpdateData();
  // The queued levels count. A merged province may stand above the maximum from the start.
  bool IsAtMaxLevel() const;
  Button& Tile() const { return Content().As<Button>(); }

  ProvinceEnhancement& LinkedEnhancement;

private:
  const Production& production;
};

}  // namespace hexfront
