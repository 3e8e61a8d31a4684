/*
 * Ties one fixed file path to the saving and loading of a whole world.
 */
#include "world/savegame/SavegameManager.h"

#include "world/WorldController.h"
#include "world/savegame/WorldSaver.h"

namespace hexfront {

bool SavegameManager::HasSavegame() const {
  // With an error code the check does not throw; a path that cannot be examined counts as no
  // savegame.
  std::error_code ignored;
  return std::filesystem::exists(savegamePath, ignored);
}

void SavegameManager::CreateSavegame(const WorldController& world) const {
  SaveToXML(world, savegamePath);
}

std::unique_ptr<WorldController> SavegameManager::LoadSavegame(const GameData& data,
                                                               std::uint64_t seed) const {
  return WorldController::SetupWorld(data, seed, savegamePath);
}

}  // namespace hexfront
