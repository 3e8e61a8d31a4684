#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace hexfront {

class WorldController;
struct GameData;

// The player's one savegame, kept in a folder of the caller's choosing.
class SavegameManager {
public:
  explicit SavegameManager(const std::filesystem::path& folder) : savegamePath(folder / "savegame.xml") {}

  const std::filesystem::path& SavegamePath() const { return savegamePath; }
  bool HasSavegame() const;

  // Both throw Error with a reason fit to show to the player, and then leave the file as it was.
  void CreateSavegame(const WorldController& world) const;
  std::unique_ptr<WorldController> LoadSavegame(const GameData& data, std::uint64_t seed) const;

private:
  std::filesystem::path savegamePath;
};

}  // namespace hexfront
