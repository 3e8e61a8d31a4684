#pragma once

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Game;

// The count of the player's missiles that have no target yet. Opened, it leads to the choice of a target, and
// its close button is the way back.
class Panel_ICBMs : public View {
public:
  explicit Panel_ICBMs(Game& game);

  void Show();
  // Shows the panel while there is a missile to aim and a province to fire it from, and hides it otherwise.
  void ShowIfArmed();
  void CloseOpen_Click();

private:
  int CountMissilesLeft() const;
  void SetOpened(bool value);
  void Red_Click();

  Game& game;
  Button& openBtn = Get<Button>("open-missiles");
  Button& panelButton = Get<Button>("aim-missile");
  Button& panelCloseBtn = Get<Button>("close-missiles");
  Label& title = Get<Label>("missile-count");
  bool opened = false;
};

}  // namespace hexfront
