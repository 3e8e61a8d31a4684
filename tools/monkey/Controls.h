#pragma once

// What a player can reach on the screen as it is.

#include <vector>

namespace hexfront {

class TestGame;
class Widget;

// The controls of the top popup, or else of the heads-up display, that are not dimmed.
std::vector<Widget*> LiveControls(TestGame& game);

// Whether a tap on the middle of the widget would arrive there.
bool IsUncovered(Widget& widget);

// Whether the map is on show with a nation to play.
bool IsPlaying(TestGame& game);

}  // namespace hexfront
