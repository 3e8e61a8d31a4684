#pragma once

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Game;
class Panel_Corps_Code;
class Panel_Province_Code;
class Province;

// The menu of the tapped province, with a tab for its figures and one for the player's corps in it.
class Panel_Sidemenu_Code : public View {
public:
  explicit Panel_Sidemenu_Code(Game& game);

  void ShowProvince(Province& province);
  void ShowCorps(Province& province);
  void Hide() { SetActive(false); }

  Panel_Province_Code& ProvinceTab() const { return provinceTab; }
  Panel_Corps_Code& CorpsTab() const { return corpsTab; }

private:
  void OnFrame(float /*frameTime*/) override { UpdateTabLocks(); }
  void UpdateTabLocks();
  void Open(Province& province, const Widget& tab);
  void Btn_Province_Click();
  void Btn_Corps_Click();

  Game& game;
  Button& btnViewProvince = Get<Button>("province-tab");
  Button& btnViewCorps = Get<Button>("corps-tab");
  Panel_Province_Code& provinceTab;
  Panel_Corps_Code& corpsTab;
  Ref<Province> lastShown;
};

}  // namespace hexfront
