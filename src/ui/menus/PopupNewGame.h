#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/popups/PopupGeneral.h"
#include "world/generation/ScenarioEntry.h"

namespace hexfront {

class Nation;
class WorldController;

// Makes a world, from two sliders or from a scenario, and lets the player pick a nation on its preview.
class PopupNewGame final : public PopupGeneral {
public:
  explicit PopupNewGame(Game& game);

  void Show(bool scenarios);

private:
  using WorldMaker = std::function<std::unique_ptr<WorldController>()>;

  void OnFrame(float frameTime) override;

  int MapSize() const;
  int AmountNations() const;
  void Sliders_Changed();
  void ListScenarios();

  void Generate_Click();
  void ScenarioEntry_Click(const ScenarioEntry& scenario, Button& row);
  // Behind a loading popup, in the next frame. `shown` runs only if the world could be made.
  void PreviewWorld(WorldMaker make, float previewSize, std::function<void()> shown);
  std::unique_ptr<WorldController> TryToMake(const WorldMaker& make);
  void OnNationSelect(Nation* selected);
  void Play_Click();

  Slider& sizeSlider = Get<Slider>("map-size");
  Slider& nationsSlider = Get<Slider>("nation-share");
  Widget& scenarioList = Get("scenarios");
  std::vector<ScenarioEntry> scenarioEntries;
  Ref<Nation> selectedNation;
};

}  // namespace hexfront
