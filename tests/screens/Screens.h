#pragma once

// The one table of the game's screens. The layout test audits each at every canvas height, and
// scripts/screenshots takes their pictures.

#include <array>
#include <string_view>
#include <vector>

#include "screens/TestGame.h"

namespace hexfront {

struct ScreenCase {
  std::string_view Name;
  // Leads a game from its main menu to the screen, and gives it real content.
  void (*Open)(TestGame& game);
  // The ids of the controls that must then be shown.
  std::vector<std::string_view> Controls;
};

inline constexpr int CanvasWidth = 1280;
inline constexpr std::array CanvasHeights{590, 720, 960};
// Until a tooltip or a news item has faded in.
inline constexpr float FadeSeconds = 0.7f;

inline Province& Capital(TestGame& game) {
  return *game.World().GetCentralProvince(game.Played());
}

std::vector<ScreenCase> ShellScreens();
std::vector<ScreenCase> MapScreens();
std::vector<ScreenCase> HudScreens();
std::vector<ScreenCase> EconomyScreens();
std::vector<ScreenCase> MarketScreens();
std::vector<ScreenCase> DiplomacyScreens();
std::vector<ScreenCase> CommandScreens();

inline std::vector<ScreenCase> AllScreens() {
  std::vector<ScreenCase> all;
  for (const auto& area : {ShellScreens(), MapScreens(), HudScreens(), EconomyScreens(), MarketScreens(),
                           DiplomacyScreens(), CommandScreens()}) {
    all.insert(all.end(), area.begin(), area.end());
  }
  return all;
}

inline void OpenScreen(TestGame& game, const ScreenCase& screen, int canvasHeight) {
  game.App.Resize(CanvasWidth, canvasHeight);
  screen.Open(game);
  game.App.Step();
}

}  // namespace hexfront
