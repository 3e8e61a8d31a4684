#pragma once

#include <vector>

#include "ui/menus/army/DivisionListEntry.h"
#include "ui/popups/PopupGeneral.h"

namespace hexfront {

class Corps;

// Lets the player move some divisions of a corps into a new one. Nothing changes until the split is
// confirmed.
class PopupSplitCorps final : public PopupGeneral {
public:
  explicit PopupSplitCorps(Game& game);

  void Show(Corps& shown);

private:
  struct Side {
    Widget& Panel;
    std::vector<DivisionListEntry> Entries{};
  };

  void ShowSides();
  void ShowSide(Side& side);
  void EntryClick(Side& from, int index);
  void Btn_Split_Click();
  void Btn_Cancel_Click() { Close(); }

  Side listCurrentCorps{Get("staying")};
  Side listNewCorps{Get("leaving")};
  Ref<Corps> corps;
};

}  // namespace hexfront
