#pragma once

// The rule by which the computer players, and the player's order to defend the nation, launch attacks.

namespace hexfront {

class Nation;
class Province;

// Sends the nation's idle corps from the neighbouring provinces into the target, where the troops there are
// clearly stronger than its defenders. Land and sea are weighed apart.
void AttackIfStronger(const Nation& nation, Province& target);

}  // namespace hexfront
