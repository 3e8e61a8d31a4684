#pragma once

// The facts that follow from the cells of a map and their terrain.

namespace hexfront {

class WorldController;

// Links the cells that touch. With `worldEffect`, the two ends of each row and of each column touch too.
void DetectProvinceNeighbours(WorldController& world, bool worldEffect);

// Finds the beaches, the water provinces and the bodies of water, which no savegame stores. It runs once for
// each world, when the terrain and the links are final.
void DetectCoastsAndWaters(WorldController& world);

}  // namespace hexfront
