#pragma once

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Game;
class Nation;

// The player's flag, stocks and rates, and the button of the control menu. It is refreshed after every change
// of the player's figures, so it also keeps the missile panel and the rows of waiting divisions up to date.
class Panel_Nation_Code : public View {
public:
  explicit Panel_Nation_Code(Game& game);

  void Show(const Nation& nation);
  Button& MenuButton() const { return menuButton; }

private:
  void ShowResources(const Nation& nation);
  void UpdateDivisionRequests(const Nation& nation);
  void PlaceAll_Click();
  void Flag_Click();

  Game& game;
  Image& nationImg = Get<Image>("flag");
  Button& menuButton = Get<Button>("menu");
};

}  // namespace hexfront
