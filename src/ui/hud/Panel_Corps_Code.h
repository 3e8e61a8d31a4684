#pragma once

#include <vector>

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Corps;
class Game;
class Province;

// The side menu's tab that lists the player's corps in a province, to select, split, unite and suspend them.
// The selection is kept by the corps themselves; rows and buttons only follow it.
class Panel_Corps_Code : public View {
public:
  explicit Panel_Corps_Code(Game& game);

  void Show(Province& shown, bool checkAutoSelect);
  // Lists the corps of the same province again, if there was one, without selecting any.
  void UpdateData();
  void MarkEntriesAsDirty();

private:
  void OnFrame(float /*frameTime*/) override { UpdateManagingButtons(); }
  void UpdateManagingButtons();
  std::vector<Corps*> GetOwnCorps() const;
  std::vector<Corps*> GetSelectedCorps() const;
  void Select(Corps& corps, bool selected);

  void Btn_SelectAll_Click();
  void Btn_Split_Click();
  void Btn_Unite_Click();
  void Btn_Suspend_Click();
  void SuspendSelectedCorps();

  Game& game;
  ScrollArea& corpsListUI = Get<ScrollArea>("corps-list");
  Label& hint = Get<Label>("corps-hint");
  Button& btnSelectAll = Get<Button>("select-all");
  Button& btnSplit = Get<Button>("split");
  Button& btnUnite = Get<Button>("unite");
  Button& btnSuspend = Get<Button>("suspend");
  Toggle& tglAutoSelect = Get<Toggle>("auto-select");
  Ref<Province> province;
};

}  // namespace hexfront
