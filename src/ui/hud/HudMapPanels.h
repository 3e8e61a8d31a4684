#pragma once

#include "mapview/MapPanels.h"

namespace hexfront {

class Game;

// Passes what the map asks for on to the panels of the heads-up display.
class HudMapPanels final : public MapPanels {
public:
  explicit HudMapPanels(Game& game) : game(game) {}

  bool HasActivePopups() const override;
  void ShowProvince(Province& province) override;
  void ShowCorps(Province& province) override;
  void HideSidemenu() override;
  void MarkCorpsEntriesAsDirty() override;
  void SetMapControlsAvailable(bool available) override;
  void ShowModeTooltip(const std::string& text) override;
  void ShowICBMs() override;
  void CloseICBMs() override;

private:
  Game& game;
};

}  // namespace hexfront
