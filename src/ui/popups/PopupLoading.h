#pragma once

#include <string>

#include "ui/popups/PopupGeneral.h"

namespace hexfront {

// Says that the game is busy. The small one is up for a moment in every round, so it darkens nothing.
class PopupLoading final : public PopupGeneral {
public:
  PopupLoading(Game& game, const std::string& message, bool small)
      : PopupGeneral(game, small ? "popups/loading-small" : "popups/loading", {.Dimming = !small}) {
    Get<Label>("message").SetText(message.empty() ? "Loading..." : message);
  }
};

}  // namespace hexfront
