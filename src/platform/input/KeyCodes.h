#pragma once

// The game's keys as SDL numbers them, and back.

#include <optional>

#include "platform/input/InputListener.h"

namespace hexfront {

std::optional<Key> KeyOf(int keyCode);
int KeyCodeOf(Key key);

}  // namespace hexfront
