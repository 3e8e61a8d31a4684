#pragma once

#include <string_view>

#include "ui/popups/PopupGeneral.h"

namespace hexfront {

// The base of the menus that take the place of the map and leave only the nation panel beside them. Their
// layout is a <menu>, whose help and close buttons are bound here; the Escape key closes them too.
class FullscreenMenu : public PopupGeneral {
protected:
  FullscreenMenu(Game& game, std::string_view layout, const char* helpText);

  // An override calls this first.
  void OnFrame(float frameTime) override;

private:
  void Help_Click();
  void Close_Click();
  void OnClose() final;

  const char* helpText;
};

}  // namespace hexfront
