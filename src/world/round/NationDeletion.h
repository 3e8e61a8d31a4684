#pragma once

// What becomes of all that a defeated nation had.

namespace hexfront {

class Nation;

// Ends its army, production, contracts and offers, hands its provinces on, and drops the aims against it.
// WorldController::DeleteNation calls this before it takes the nation out of the game.
void DissolveNation(Nation& nation);

}  // namespace hexfront
