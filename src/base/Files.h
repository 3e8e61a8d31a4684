#pragma once

// Reading and writing whole files, and finding the game's resources. Every failure throws Error.

#include <filesystem>
#include <string>
#include <string_view>

namespace hexfront {

std::string ReadFile(const std::filesystem::path& path);

// Replaces the file in one step, once the new content is on the disk. Whenever this fails or the program is
// killed, the earlier file stays whole.
void WriteFileSafely(const std::filesystem::path& path, std::string_view content);

// The folder of the resources: "data" beside the program, or its place in an installation.
std::filesystem::path FindDataFolder();

// The place of a resource inside a folder. A name that would lead out of the folder is refused.
std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace hexfront
