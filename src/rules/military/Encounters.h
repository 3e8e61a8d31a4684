#pragma once

// What happens when the round's moves have brought corps of several nations into one province.

namespace hexfront {

class Province;

// Turns back corps that run into hostile ships in that water province.
void CheckProvinceForSeaBlockade(Province& water);

// Decides who holds the province, puts the attackers back where they came from, and opens their battles from
// there. Tells whether it opened one.
bool CheckProvinceForNewBattles(Province& province);

}  // namespace hexfront
