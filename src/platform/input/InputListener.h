#pragma once

#include <string_view>

#include "base/Ref.h"
#include "base/Vec2.h"

namespace hexfront {

// The keys that the game knows. A phone's back button is Escape.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, PageUp, PageDown };

// Cancelled ends a press without a tap, as when the window loses the focus.
enum class PointerPhase { Pressed, Moved, Released, Cancelled };

// What a finger, or the mouse with its left button, did. The mouse also moves while it is not pressed.
struct PointerEvent {
  static constexpr int MouseId = 0;

  PointerPhase Phase = PointerPhase::Moved;
  int Id = MouseId;  // Every touch has a new one.
  Vec2 Position;     // In canvas units.
};

// The interface's ear: it gets every event, in order, before any scene object has its frame.
class InputListener : public Referable {
public:
  virtual void OnPointer(const PointerEvent& event) = 0;
  // Positive steps turn the wheel away from the player.
  virtual void OnWheel(Vec2 position, float steps) = 0;
  // Repeats while the key is held.
  virtual void OnKey(Key key) = 0;
  // UTF-8, only between Input's StartTextInput and StopTextInput.
  virtual void OnText(std::string_view text) = 0;

  // Whether the interface lies over this point and so hides the map from it.
  virtual bool Covers(Vec2 position) const = 0;

protected:
  ~InputListener() = default;
};

}  // namespace hexfront
