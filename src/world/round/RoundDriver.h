#pragma once

// The order of a round. Each step belongs to someone else; this only says which comes when.

namespace hexfront {

class WorldController;
enum class RoundOutcome;

// A round that ends the game stops half-way and is not counted. Called by WorldController::DoNextRound.
RoundOutcome ComputeRound(WorldController& world);

}  // namespace hexfront
