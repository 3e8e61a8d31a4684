#pragma once

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Game;
class Province;
class Resource;

// The side menu's tab with a province's owner, terrain, goods and buildings.
class Panel_Province_Code : public View {
public:
  explicit Panel_Province_Code(Game& game);

  void Show(Province& province);
  // Shows the same province again, if there was one.
  void UpdateData();

private:
  void OnFrame(float frameTime) override;
  void ShowOwner(const Province& province);
  void ShowGood(std::string_view id, const Resource& good);
  void ShowLevel(std::string_view id, float level);
  void BuildBtn_Click();
  void Flag_Click();
  void Terrain_Click();

  Game& game;
  Button& btnNation = Get<Button>("owner");
  Button& btnBuildStructure = Get<Button>("build");
  Ref<Province> selectedProvince;
};

}  // namespace hexfront
