#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hexfront {

struct StorePage {
  std::string Store;
  std::string Address;
};

// What the main menu shows off and links to.
struct Showcase {
  // Throws Error, also for an address that is not an https one.
  static Showcase Load(const std::filesystem::path& file);

  std::vector<std::string> Screenshots;
  // Only the stores that carry the game.
  std::vector<StorePage> Stores;
  StorePage MoreGames;
};

}  // namespace hexfront
