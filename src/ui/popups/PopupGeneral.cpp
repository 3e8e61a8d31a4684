/*
 * Takes a popup off the screen and the stack, once.
 */
#include "ui/popups/PopupGeneral.h"

#include "ui/Game.h"
#include "ui/popups/Can_Popups_Code.h"

namespace hexfront {

PopupGeneral::PopupGeneral(Game& game, std::string_view layout, PopupTraits traits)
    : View(game.GetInterface(), layout), Traits(traits), game(game) {}

void PopupGeneral::Close() {
  if (IsDoomed()) return;
  CancelCalls();
  SetActive(false);
  Destroy();
  game.Popups().Remove(*this);
  // Comes last, so an override already finds the popup gone from the stack and the next one on
  // top.
  OnClose();
}

}  // namespace hexfront
