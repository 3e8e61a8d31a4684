/*
 * Ties four toggles to their resources, so that menus deal in kinds; SwitchedOn lists them in the
 * order given here.
 */
#include "ui/menus/market/GoodsToggles.h"

#include "platform/widgets/Toggle.h"

namespace hexfront {

GoodsToggles::GoodsToggles(Widget& toggles, const std::function<void()>& changed)
    : goods{{ResourceKind::Metal, toggles.Get<Toggle>("metal")},
            {ResourceKind::Oil, toggles.Get<Toggle>("oil")},
            {ResourceKind::Material, toggles.Get<Toggle>("material")},
            {ResourceKind::Money, toggles.Get<Toggle>("money")}} {
  for (const Good& good : goods) good.Control.Changed = changed;
}

std::vector<ResourceKind> GoodsToggles::SwitchedOn() const {
  std::vector<ResourceKind> kinds;
  for (const Good& good : goods) {
    if (good.Control.IsOn()) kinds.push_back(good.Kind);
  }
  return kinds;
}

void GoodsToggles::Choose(ResourceKind kind) {
  // Sets every toggle, so one at most stays on. As no handler runs, the caller must refresh what
  // depends on the choice.
  for (const Good& good : goods) good.Control.SetOnSilently(good.Kind == kind);
}

}  // namespace hexfront
