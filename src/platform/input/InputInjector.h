#pragma once

#include <string_view>

#include "base/Vec2.h"
#include "platform/input/InputListener.h"

namespace hexfront {

class Application;

// Plays the user for tests and tools. It puts the events that real devices would send into the system's
// queue, where the application's next step finds them. Positions are in canvas units.
class InputInjector {
public:
  explicit InputInjector(Application& application) : application(application) {}

  // Like a real touch screen, these also send the mouse events that the system makes up for a touch.
  void FingerDown(Vec2 position, int finger = 0);
  void FingerMove(Vec2 position, int finger = 0);
  void FingerUp(Vec2 position, int finger = 0);

  void MouseDown(Vec2 position);
  void MouseMove(Vec2 position);
  void MouseUp(Vec2 position);
  void Wheel(Vec2 position, int steps);

  void KeyDown(Key key);
  void KeyUp(Key key);
  void Type(std::string_view text);

  void LoseFocus();
  void CloseWindow();

  // Whole gestures, which step the application themselves.
  void Tap(Vec2 position);
  void Click(Vec2 position);
  void Drag(Vec2 from, Vec2 to);
  void Press(Key key);

private:
  void PushFinger(PointerPhase phase, Vec2 position, int finger);
  void PushMouse(PointerPhase phase, Vec2 position, unsigned device);

  Application& application;
};

}  // namespace hexfront
