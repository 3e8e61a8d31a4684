/*
 * Lists the played nation's corps in one province and turns taps into selecting, splitting,
 * uniting and suspending. Show stores the province and builds the rows. After that the selection
 * is worked out anew from the Selected flag of the corps whenever it is needed, so this panel
 * holds no copy that could go stale. Within the panel, Select is the one method that changes the
 * flag, and it keeps the map's waypoints in step.
 */
#include "ui/hud/Panel_Corps_Code.h"

#include "mapview/MapView.h"
#include "rules/military/Corps.h"
#include "rules/military/MilitaryController.h"
#include "ui/Game.h"
#include "ui/hud/CorpsListEntry.h"
#include "ui/popups/Can_Popups_Code.h"
#include "ui/popups/PopupYesNo.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// One corps with two divisions can be split; a corps with a single division, or two selected
// corps, cannot.
bool CanBeSplit(const std::vector<Corps*>& selected) {
  return selected.size() == 1 && selected.front()->Divisions.size() > 1;
}

std::string_view HintFor(bool hasCorps, bool hasSelection) {
  if (!hasCorps) return "None of our corps is here.";
  return hasSelection ? "Tap a province to march there." : "Tap a corps to select it.";
}

}  // namespace

Panel_Corps_Code::Panel_Corps_Code(Game& game) : View(game.GetInterface(), "hud/corps"), game(game) {
  btnSelectAll.Clicked = [this] { Btn_SelectAll_Click(); };
  btnSplit.Clicked = [this] { Btn_Split_Click(); };
  btnUnite.Clicked = [this] { Btn_Unite_Click(); };
  btnSuspend.Clicked = [this] { Btn_Suspend_Click(); };
  tglAutoSelect.Changed = [this, &game] { game.World().Player().AutoSelect = tglAutoSelect.IsOn(); };
}

void Panel_Corps_Code::Show(Province& shown, bool checkAutoSelect) {
  province = &shown;
  corpsListUI.Clear();
  corpsListUI.ScrollToStart();
  for (Corps* corps : GetOwnCorps()) {
    corpsListUI.Create<CorpsListEntry>(GetInterface(), *corps,
                                       [this](Corps& tapped) { Select(tapped, !tapped.Selected); });
  }

  // UpdateData passes false for checkAutoSelect, so listing the corps again, as after a union,
  // leaves the selection alone.
  const bool autoSelect = game.World().Player().AutoSelect;
  if (autoSelect && checkAutoSelect) Btn_SelectAll_Click();
  tglAutoSelect.SetOnSilently(autoSelect);
  UpdateManagingButtons();
}

void Panel_Corps_Code::UpdateData() {
  if (province) Show(*province, /*checkAutoSelect=*/false);
}

void Panel_Corps_Code::MarkEntriesAsDirty() {
  for (Widget* row : corpsListUI.ShownChildren()) row->As<CorpsListEntry>().MarkAsDirty();
}

// Reads the province unchecked, so Show has to come first. As it also runs in every frame, Select
// need not refresh the buttons itself.
void Panel_Corps_Code::UpdateManagingButtons() {
  const std::vector<Corps*> selected = GetSelectedCorps();
  btnSplit.SetActive(CanBeSplit(selected));
  btnUnite.SetActive(selected.size() > 1);
  btnSuspend.SetActive(!selected.empty());
  btnSelectAll.SetText(selected.empty() ? "Select All" : "Deselect");
  hint.SetText(HintFor(province->CountCorpsOf(game.PlayedNation()) > 0, !selected.empty()));
}

std::vector<Corps*> Panel_Corps_Code::GetOwnCorps() const {
  // This is a copy, so the erasure below does not take corps out of the province.
  std::vector<Corps*> own = province->GetCorps();
  std::erase_if(own, [&](const Corps* corps) { return &corps->OwnedBy() != &game.PlayedNation(); });
  return own;
}

std::vector<Corps*> Panel_Corps_Code::GetSelectedCorps() const {
  std::vector<Corps*> selected = GetOwnCorps();
  std::erase_if(selected, [](const Corps* corps) { return !corps->Selected; });
  return selected;
}

void Panel_Corps_Code::Select(Corps& corps, bool selected) {
  corps.Selected = selected;
  if (selected) {
    game.Map().CreateWaypoints(corps, /*destroyImmediately=*/false);
  } else {
    game.Map().RemoveWaypoints(corps, /*destroyImmediately=*/false);
  }
}

void Panel_Corps_Code::Btn_SelectAll_Click() {
  // Read before the loop, because Select changes what it is based on. With one of three corps
  // selected, the click deselects all three; with none selected, it selects all three.
  const bool noneSelected = GetSelectedCorps().empty();
  for (Corps* corps : GetOwnCorps()) Select(*corps, noneSelected);
}

void Panel_Corps_Code::Btn_Split_Click() {
  const std::vector<Corps*> selected = GetSelectedCorps();
  if (CanBeSplit(selected)) game.Popups().CreatePopupSplitCorps(*selected.front());
}

void Panel_Corps_Code::Btn_Unite_Click() {
  const std::vector<Corps*> selected = GetSelectedCorps();
  if (selected.size() < 2) return;
  game.World().Military().UniteCorps(selected);
  UpdateData();
}

void Panel_Corps_Code::Btn_Suspend_Click() {
  PopupYesNo& question =
      game.Popups().CreatePopupYesNo("Suspend", "Do you want to suspend the selected corps?");
  // The answer comes later, so the panel is held by a Ref and checked first. The corps to suspend
  // are those selected at the time of the answer, not when the question was opened.
  question.YesClicked = [panel = Ref(this)] {
    if (panel) panel->SuspendSelectedCorps();
  };
}

void Panel_Corps_Code::SuspendSelectedCorps() {
  for (Corps* corps : GetSelectedCorps()) game.World().Military().SuspendCorps(*corps);
}

}  // namespace hexfront
