#pragma once

#include "platform/widgets/Widgets.h"
#include "ui/hud/HudMapPanels.h"

namespace hexfront {

class Game;
class Nation;
class Panel_Controlmenu;
class Panel_ICBMs;
class Panel_Mapmode_Code;
class Panel_Nation_Code;
class Panel_News;
class Panel_Requests;
class Panel_Sidemenu_Code;

// The heads-up display: the panels laid over the map, and the buttons that lead to the menus. It is made when
// a game begins, with a nation to play, and goes with it, so nothing of one game shows in the next.
class Can_Game_UI_Code : public View {
public:
  explicit Can_Game_UI_Code(Game& game);

  Panel_Nation_Code& NationPanel() const { return nationPanel; }
  Panel_ICBMs& ICBMs() const { return icbms; }
  Panel_Sidemenu_Code& Sidemenu() const { return sidemenu; }
  Panel_Controlmenu& Controlmenu() const { return controlmenu; }
  Panel_Requests& Requests() const { return requests; }
  Panel_News& News() const { return news; }

  // For a fullscreen menu, which leaves room for the nation panel only.
  void OnlyShowNationPanel();
  // Brings the other panels back as they were.
  void ActivateEverything();
  // The map takes the menus and the turn button away while it waits for a province to be chosen.
  void SetMapControlsAvailable(bool available);
  // Repeats the control menu's warnings on the buttons of the menus that can mend them.
  void UpdateBadges();

  void Btn_Diplomacy_Click(Nation* preselected);

private:
  void OnFrame(float frameTime) override;
  void BindButtons();
  void UpdateRoundPanel();
  void UpdateMenuButton();

  void Btn_Menu_Click();
  void Btn_Industry_Click();
  void Btn_Production_Click();
  void Btn_Research_Click();
  void Btn_Trade_Click();
  void Btn_Command_Click();
  void Btn_Stats_Click();
  void Btn_Exit_Click();
  void Btn_Surr_Click();
  void Btn_Control_Click();

  Game& game;
  Widget& overMap = Get("over-map");
  Widget& besideMenu = Get("beside-menu");
  Widget& dock = Get("dock");
  Label& textRound = Get<Label>("round");

  Panel_ICBMs& icbms;
  Panel_Requests& requests;
  Panel_News& news;
  Panel_Nation_Code& nationPanel;
  Panel_Sidemenu_Code& sidemenu;
  Panel_Mapmode_Code& mapmodePanel;
  Panel_Controlmenu& controlmenu;
  HudMapPanels mapPanels;
};

}  // namespace hexfront
