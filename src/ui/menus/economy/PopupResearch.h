#pragma once

#include <vector>

#include "base/Ref.h"
#include "ui/menus/FullscreenMenu.h"

namespace hexfront {

class Nation;
class TechGridElement;
class Technology;

// The nation's technologies in a grid, above the details of the selected one and the button that starts or
// cancels its research.
class PopupResearch final : public FullscreenMenu {
public:
  explicit PopupResearch(Game& game);

  void Show(Nation& shown);

private:
  void Tech_Click(Technology& technology);
  void Button_Click();

  void UpdateData();
  void ShowTechDetails(const Technology& technology);
  void UpdateButtonColor(const Technology& technology);

  Widget& details = Get("details");
  std::vector<TechGridElement*> cells;
  Nation* nation = nullptr;
  Ref<Technology> selected;
};

}  // namespace hexfront
