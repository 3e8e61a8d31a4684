// Writes a picture of every screen at every canvas height, and prints what the layout audit finds in them.

#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "platform/widgets/LayoutAudit.h"
#include "screens/Screens.h"

// The try block spans the whole function, so an exception from any screen ends the run with a
// message and a failing exit status.
int main(int argc, char** argv) try {
  using namespace hexfront;
  if (argc < 2 || argc > 3) throw Error("Usage: scripts/screenshots DIR [part of a screen's name]");
  const std::filesystem::path folder = argv[1];
  const std::string_view filter = argc > 2 ? argv[2] : "";
  std::filesystem::create_directories(folder);

  int pictures = 0;
  for (const ScreenCase& screen : AllScreens()) {
    if (screen.Name.find(filter) == std::string_view::npos) continue;
    for (const int height : CanvasHeights) {
      // Each picture gets a game of its own, so nothing carries over from one height or screen to
      // the next.
      TestGame game;
      OpenScreen(game, screen, height);
      const std::string name = fmt::format("{}-{}.png", screen.Name, height);
      game.App.Screenshot().Save(folder / name);
      ++pictures;
      // Findings are printed under the name of the picture, but do not change the exit status.
      for (const std::string& fault : AuditLayout(game->GetInterface())) fmt::print("{}: {}\n", name, fault);
    }
  }
  // A filter that matches nothing counts as a failure.
  if (pictures == 0) throw Error("No screen has \"{}\" in its name", filter);
  fmt::print("{} pictures are in {}\n", pictures, folder.string());
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
