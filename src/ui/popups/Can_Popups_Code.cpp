#include "ui/popups/Can_Popups_Code.h"

#include "base/Lists.h"
#include "platform/render/Painter.h"
#include "ui/popups/PopupInfo.h"
#include "ui/popups/PopupLoading.h"

namespace hexfront {

PopupInfo& Can_Popups_Code::CreatePopupInfo(const std::string& title, const std::string& content,
                                            bool showLater, const std::vector<Nation*>& nations) {
  if (!showLater) return Open<PopupInfo>(title, content, nations);

  auto& parked = hiddenPopups.emplace_back(std::make_unique<PopupInfo>(game))->As<PopupInfo>();
  parked.Show(title, content, nations);
  parked.SetActive(false);
  return parked;
}

void Can_Popups_Code::CreatePopupLoading(const std::string& message, bool small) {
  Push(std::make_unique<PopupLoading>(game, message, small));
  ShowTop();
}

void Can_Popups_Code::ClosePopupLoading() {
  if (auto* loading = Find<PopupLoading>()) loading->Close();
}

void Can_Popups_Code::EnableHiddenPopups() {
  for (auto& popup : std::exchange(hiddenPopups, {})) Push(std::move(popup));
}

void Can_Popups_Code::CloseAll() {
  while (Top()) Top()->Close();
  hiddenPopups.clear();
}

bool Can_Popups_Code::HasActiveFullscreenPopup() const {
  return std::any_of(activePopups.begin(), activePopups.end(),
                     [](const PopupGeneral* popup) { return popup->Traits.FullscreenPopup; });
}

void Can_Popups_Code::Push(std::unique_ptr<PopupGeneral> popup) {
  activePopups.push_back(&Adopt(std::move(popup)));
  SetModal(true);
}

void Can_Popups_Code::Remove(const PopupGeneral& popup) {
  RemoveFirst(activePopups, &popup);
  SetModal(HasActivePopups());
  ShowTop();
}

// A popup that was hidden stays so until it is the top itself.
void Can_Popups_Code::ShowTop() {
  for (PopupGeneral* popup : activePopups) {
    if (popup == Top()) {
      popup->SetActive(true);
    } else if (Top()->Traits.Blocking) {
      popup->SetActive(false);
    }
  }
}

// The scrim darkens what takes no input while the top popup wants it: everything beneath the popups, but none
// of the popups themselves, since every one that is shown still answers taps.
void Can_Popups_Code::PaintContent(Painter& painter) {
  bool dimmed = !Top() || !Top()->Traits.Dimming;
  for (PopupGeneral* popup : activePopups) {
    if (!popup->IsShown()) continue;
    if (!dimmed) painter.Fill(Bounds(), ThemeColor("scrim"));
    dimmed = true;
    popup->Paint(painter);
  }
}

}  // namespace hexfront
