#pragma once

namespace hexfront {

class TestGame;

// Shows the main menu, most times with a savegame to continue. Random input would hardly ever build a missile
// or win a war, so the savegames begin where those are near. Consecutive seeds go through them in turn.
void PrepareOpening(TestGame& game, int seed);

}  // namespace hexfront
