#pragma once

#include <string>

#include "ui/popups/PopupGeneral.h"

namespace hexfront {

struct HelpAdvice;

// A tip or a tutorial, which the player can ask never to see again.
class PopupAdvice final : public PopupGeneral {
public:
  explicit PopupAdvice(Game& game);

  // The advice belongs to the world, which no popup outlasts.
  void Show(HelpAdvice& advice, const std::string& title);
};

}  // namespace hexfront
