/*
 * Shows one piece of advice and writes the player's wish to hide it straight back into it.
 */
#include "ui/popups/PopupAdvice.h"

#include "world/HelpAdvice.h"

namespace hexfront {

PopupAdvice::PopupAdvice(Game& game) : PopupGeneral(game, "popups/advice") {
  Get<Button>("ok").Clicked = [this] { Close(); };
}

void PopupAdvice::Show(HelpAdvice& advice, const std::string& title) {
  Get<Label>("title").SetText(title);
  Get<Label>("content").SetText(advice.Text);
  auto& toggleHide = Get<Toggle>("hide");
  // The toggle belongs to this popup, so the captured reference stays good after Show returns.
  toggleHide.Changed = [&] { advice.Hide = toggleHide.IsOn(); };
}

}  // namespace hexfront
