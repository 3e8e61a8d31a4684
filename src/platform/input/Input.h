#pragma once

#include <string_view>
#include <vector>

#include "base/OrderedSet.h"
#include "base/Rect.h"
#include "platform/input/InputListener.h"

namespace hexfront {

struct Touch {
  int Id = 0;
  Vec2 Position;
};

// The state of fingers, mouse and keys in this frame, in canvas units. "The pointer" is the mouse or the
// first finger, whichever acted last; a press lasts until the last finger is lifted.
class Input {
public:
  void SetListener(InputListener* value) { listener = value; }

  Vec2 PointerPosition() const { return pointerPosition; }
  bool IsPointerHeld() const { return mouseHeld || !touches.empty(); }
  // Both are true in one frame for a very quick tap.
  bool WasPointerPressed() const { return pressed; }
  bool WasPointerReleased() const { return released; }
  // Where the latest press began, and whether the interface lay there at that moment.
  Vec2 PressPosition() const { return pressPosition; }
  bool PressBeganOverInterface() const { return pressBeganOverInterface; }
  // In the order in which they came down.
  const std::vector<Touch>& Touches() const { return touches; }
  // Whether the interface lies under any finger or, without one, under the pointer.
  bool IsUITouched() const;

  float WheelDelta() const { return wheelDelta; }
  bool IsKeyHeld(Key key) const { return heldKeys.Contains(key); }
  // Repeats do not count.
  bool WasKeyPressed(Key key) const { return pressedKeys.Contains(key); }

  // Brings up the on-screen keyboard where there is one, clear of the field.
  void StartTextInput(const Rect& field);
  void StopTextInput();

private:
  friend class EventPump;

  void BeginFrame(float windowUnitsPerCanvasUnit);
  void HandlePointer(const PointerEvent& event);
  void HandleWheel(float steps);
  void HandleKeyDown(Key key);
  void HandleKeyUp(Key key) { heldKeys.Remove(key); }
  void HandleText(std::string_view text);
  void CancelEverything();

  void TrackPointer(const PointerEvent& event);
  bool IsCovered(Vec2 position) const;

  Ref<InputListener> listener;
  std::vector<Touch> touches;
  OrderedSet<Key> heldKeys;
  OrderedSet<Key> pressedKeys;
  Vec2 pointerPosition;
  Vec2 pressPosition;
  float wheelDelta = 0;
  float windowScale = 1;
  bool mouseHeld = false;
  bool pressed = false;
  bool released = false;
  bool pressBeganOverInterface = false;
  bool typing = false;
};

}  // namespace hexfront
