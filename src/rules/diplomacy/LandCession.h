#pragma once

// Which provinces a defeated nation gives up in a peace. The land is taken one province at a time, each where
// it best fits the winner's, so that the new border is a short one.

namespace hexfront {

class Nation;

// The owner's provinces that the occupier holds: what a war has won so far, and what a peace may claim.
int CountOccupiedProvinces(const Nation& owner, const Nation& occupier);

// The loser's provinces that no third nation holds.
int CountCedableProvinces(const Nation& loser, const Nation& winner);

// Hands over that many provinces, or as many as there are.
void CedeProvinces(Nation& loser, Nation& winner, int count);

}  // namespace hexfront
