/*
 * Puts a question and passes the click to one of two callbacks.
 */
#include "ui/popups/PopupYesNo.h"

namespace hexfront {

PopupYesNo::PopupYesNo(Game& game) : PopupGeneral(game, "popups/yes-no") {
  // The callback is read at the click, so it can be set after the popup has opened.
  Get<Button>("yes").Clicked = [this] { Answer(YesClicked); };
  Get<Button>("no").Clicked = [this] { Answer(NoClicked); };
}

void PopupYesNo::Show(const std::string& title, const std::string& content) {
  Get<Label>("title").SetText(title);
  Get("heading").SetActive(!title.empty());
  Get<Label>("content").SetText(content);
}

void PopupYesNo::Answer(const std::function<void()>& callback) {
  Raise(callback);
  Close();
}

}  // namespace hexfront
