#pragma once

#include <string_view>

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Game;

struct PopupTraits {
  // It takes the place of the map.
  bool FullscreenPopup = false;
  // While it is on top, the popups beneath it are hidden, and so take no input.
  bool Blocking = false;
  // While it is on top, what lies beneath it is darkened.
  bool Dimming = true;
};

// The base of every dialog and menu. Can_Popups_Code makes it, fills it through its Show and keeps it on the
// stack until it closes. Every popup that is shown takes the input that lands on it, the upper ones first.
class PopupGeneral : public View {
public:
  // It leaves the stack and the screen at once, and lives until the frame ends. Closing twice does no harm.
  void Close();

  const PopupTraits Traits;

protected:
  PopupGeneral(Game& game, std::string_view layout, PopupTraits traits = {});

  virtual void OnClose() {}

  Game& game;
};

}  // namespace hexfront
