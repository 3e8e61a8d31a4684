#pragma once

// Reads a savegame back, in passes that are ordered so that every reference finds its target.

#include <cstdint>
#include <memory>

namespace hexfront {

class WorldController;
class XmlDocument;
struct GameData;

// Throws Error, and leaves no world, for a document that is damaged or contradicts itself.
std::unique_ptr<WorldController> LoadWorld(const GameData& data, std::uint64_t seed,
                                           const XmlDocument& document);

}  // namespace hexfront
