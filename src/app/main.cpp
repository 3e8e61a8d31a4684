/*
 * Loads the game data, starts the game in the application's window and runs it; a standard
 * exception on the way is shown and becomes a failure exit code.
 */
#include <cstdlib>
#include <exception>

#include "base/Files.h"
#include "base/Random.h"
#include "platform/window/Application.h"
#include "ui/Game.h"
#include "world/GameData.h"

int main() {
  using namespace hexfront;
  try {
    const GameData data = GameData::Load(FindDataFolder());
    Application application;
    application.Root().Create<Game>(application, data, Random::SeedFromSystem());
    application.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Application::ShowFatalError(error.what());
    return EXIT_FAILURE;
  }
}
