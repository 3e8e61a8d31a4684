#pragma once

// What must always be true of a world, and whether its indexes still say what a plain scan would. For tools
// and tests: the checks are slow, change nothing, and throw Error naming the first thing that is broken.

namespace hexfront {

class WorldController;

// Holds whenever no rule is running.
void CheckInvariants(const WorldController& world);

// The same, and what the clean-ups of a round that ran to its end leave behind.
void CheckFinishedRound(const WorldController& world);

}  // namespace hexfront
