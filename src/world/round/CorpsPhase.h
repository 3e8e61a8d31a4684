#pragma once

// The part of a round in which the corps march and fight.

namespace hexfront {

class WorldController;

// Lets every corps take its step, nation by nation, so that the path finder is set up at most once for each.
void RunCorps(WorldController& world);

}  // namespace hexfront
