#pragma once

// The two sweeps at the end of a round, in the order in which they run. Each takes one pass over the world's
// contracts and messages.

namespace hexfront {

class WorldController;

// Destroys every contract that has ended, unless an inbox still holds a request about it.
void DeleteObsoleteContracts(WorldController& world);

// Drops the messages that have been dealt with, and those that nobody can deal with any more.
void CleanDiplomaticMessages(WorldController& world);

}  // namespace hexfront
