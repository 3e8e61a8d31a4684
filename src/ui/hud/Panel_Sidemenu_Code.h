#pragma once

#include "platform/scene/SceneObject.h"

namespace hexfront {

class Panel_Corps_Code;
class Panel_Province_Code;
class Province;

// The menu of the tapped province, with a tab for its figures and one for the player's corps in it.
class Panel_Sidemenu_Code : public SceneObject {
public:
  void ShowProvince(Province& province);
  void ShowCorps(Province& province);
  void Hide();

  Panel_Province_Code& ProvinceTab() const;
  Panel_Corps_Code& CorpsTab() const;
};

}  // namespace hexfront
