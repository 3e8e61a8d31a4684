#pragma once

// Reads a savegame back.

namespace hexfront {

class WorldController;
class XmlDocument;

// Fills an empty world. Throws Error for a document that is damaged or contradicts itself, after which the
// world is only fit to be thrown away.
void LoadWorld(WorldController& world, const XmlDocument& document);

}  // namespace hexfront
