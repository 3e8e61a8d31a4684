#pragma once

// What a nation sees of the map. The map draws the fog of war from it for whoever looks, and the round draws
// it for the player's nation into the provinces' Fogged flags, where the rules that care find it.

#include <vector>

namespace hexfront {

class Nation;
class WorldController;

// By Province::Index. The nation sees its own land and troops and its allies' land with all their
// neighbours, and an ally's fleet reports the sea and the foreign shores around it, but not land that nobody
// holds.
std::vector<bool> FindProvincesInSight(const WorldController& world, const Nation& view);

// Fogs what the player's nation does not see, when the game has a fog of war and a nation is played. Each
// province that the fog may have passed over has its colour and army symbol updated.
void DrawFogOfWarForPlayer(WorldController& world);

}  // namespace hexfront
