#pragma once

// Writes a whole game as one XML document.

#include <filesystem>
#include <string>

namespace hexfront {

class WorldController;

std::string SavegameText(const WorldController& world);

// Throws Error when the file cannot be written; an earlier file then stays whole.
void SaveToXML(const WorldController& world, const std::filesystem::path& path);

}  // namespace hexfront
