/*
 * Fills the message popup and reports the click on its button.
 */
#include "ui/popups/PopupInfo.h"

#include "ui/Flags.h"

namespace hexfront {

PopupInfo::PopupInfo(Game& game) : PopupGeneral(game, "popups/info") {
  Get<Button>("ok").Clicked = [this] { Ok_Click(); };
}

void PopupInfo::Show(const std::string& title, const std::string& content,
                     const std::vector<Nation*>& nations) {
  Get<Label>("title").SetText(title);
  Get<Label>("content").SetText(content);
  ShowFlags(Get("flags"), nations);
  // Without nations the whole strip of flags is hidden.
  Get("flags").SetActive(!nations.empty());
}

void PopupInfo::ShowEmblem(std::string_view picture) {
  Get<Image>("emblem").SetPicture(picture);
  Get("emblem").SetActive(true);
}

void PopupInfo::Ok_Click() {
  // The popup is still on the stack here. One that the callback opens lands above it and stays
  // when this one closes.
  Raise(OkClicked);
  Close();
}

}  // namespace hexfront
