#pragma once

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Game;

// The buttons of the map modes, and the turn button. They follow the state of the map and the round in every
// frame, because a mode can also end on the map itself.
class Panel_Mapmode_Code : public View {
public:
  explicit Panel_Mapmode_Code(Game& game);

private:
  void OnFrame(float frameTime) override;
  void Btn_PoliticalMap_Click();
  void Btn_DiplomacyMap_Click();
  void Btn_ResourcesMap_Click();
  void Btn_Turn_Click();

  Game& game;
  Button& politicMapButton = Get<Button>("political-map");
  Button& diplomacyMapButton = Get<Button>("diplomacy-map");
  Button& resourcesMapButton = Get<Button>("resources-map");
  Button& turnButton = Get<Button>("end-round");
  bool ecoViewOn = false;
};

}  // namespace hexfront
