#pragma once

// Tells the player what a round has brought.

namespace hexfront {

class WorldController;

// Turns the round's messages and the player's inbox into popups, news and requests, and accepts the offers on
// the player's auto-accept list.
void CreateSummaryPopups(WorldController& world);

}  // namespace hexfront
