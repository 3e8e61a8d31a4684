#pragma once

#include "platform/scene/SceneObject.h"

namespace hexfront {

class Button;
class Game;
class Label;
class Nation;
class Panel_Controlmenu;
class Panel_ICBMs;
class Panel_Mapmode_Code;
class Panel_Nation_Code;
class Panel_News;
class Panel_Requests;
class Panel_Sidemenu_Code;
class Widget;

// The heads-up display: the panels laid over the map, and the buttons that lead to the menus. It is made when
// a game begins and goes with it, so nothing of one game shows in the next.
class Can_Game_UI_Code : public SceneObject {
public:
  explicit Can_Game_UI_Code(Game& game);

  Panel_Nation_Code& NationPanel() const { return nationPanel; }
  Panel_ICBMs& ICBMs() const { return icbms; }
  Panel_Sidemenu_Code& Sidemenu() const { return sidemenu; }
  Panel_Mapmode_Code& MapmodePanel() const { return mapmodePanel; }
  Panel_Controlmenu& Controlmenu() const { return controlmenu; }
  Panel_Requests& Requests() const { return requests; }
  Panel_News& News() const { return news; }

  // For a fullscreen menu, which leaves room for the nation panel only.
  void OnlyShowNationPanel();
  // Brings the other panels back as they were.
  void ActivateEverything();

  void Btn_Diplomacy_Click(Nation* preselected);

private:
  Game& game;
  Panel_Nation_Code& nationPanel;
  Panel_ICBMs& icbms;
  Panel_Sidemenu_Code& sidemenu;
  Panel_Mapmode_Code& mapmodePanel;
  Panel_Controlmenu& controlmenu;
  Panel_Requests& requests;
  Panel_News& news;
};

}  // namespace hexfront
