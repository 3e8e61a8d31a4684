#pragma once

#include <cstdint>
#include <utility>

#include "base/OrderedMap.h"
#include "platform/input/InputListener.h"

union SDL_Event;

namespace hexfront {

class Input;
class Screen;

// Empties the system's event queue once a frame and tells the input and the screen what concerns them. The
// mouse events that the system makes up for a touch, and the other way round, end here.
class EventPump {
public:
  EventPump(Screen& screen, Input& input) : screen(screen), input(input) {}

  void Pump();
  bool WasWindowClosed() const { return windowClosed; }

private:
  using Finger = std::pair<std::int64_t, std::int64_t>;  // The device, and the finger's number on it.

  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event, PointerPhase phase);
  void HandleMouseButton(const SDL_Event& event, PointerPhase phase);
  void HandleMouse(std::uint32_t device, int x, int y, PointerPhase phase);
  void HandleKey(const SDL_Event& event);

  Screen& screen;
  Input& input;
  OrderedMap<Finger, int> touchIds;
  int lastTouchId = PointerEvent::MouseId;
  bool windowClosed = false;
};

}  // namespace hexfront
