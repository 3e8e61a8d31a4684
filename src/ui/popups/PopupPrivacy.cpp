/*
 * Loads the notice from a text file in the data folder while the popup is constructed, so it needs
 * no Show.
 */
#include "ui/popups/PopupPrivacy.h"

#include "base/Files.h"
#include "base/Text.h"
#include "platform/window/Application.h"
#include "ui/Game.h"

namespace hexfront {

PopupPrivacy::PopupPrivacy(Game& game) : PopupGeneral(game, "popups/privacy") {
  Get<Label>("content").SetText(Trim(ReadFile(game.GetApplication().DataFolder() / "ezu_pp.txt")));
  Get<Button>("ok").Clicked = [this] { Close(); };
}

}  // namespace hexfront
