/*
 * Moves SDL's events into Input frame by frame. Pump resets Input's per-frame state, handles
 * events up to the first pointer release, and then lets the screen follow the window size. Fingers
 * are known by ids from touchIds, and fingers and mouse alike reach Input in canvas units.
 */
#include "platform/input/EventPump.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/input/KeyCodes.h"
#include "platform/window/Screen.h"

namespace hexfront {

void EventPump::Pump() {
  // Must come before the loop, which a release left over from the last frame would stop before it
  // took a single event.
  input.BeginFrame(screen.WindowUnitsPerCanvasUnit());
  SDL_PumpEvents();
  SDL_Event event;
  // What follows a tap waits for the next frame, so that two quick taps in one slow frame both count.
  while (!input.WasPointerReleased() &&
         SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
    Handle(event);
  screen.FollowWindowSize();
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: windowClosed = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event); break;
    case SDL_FINGERDOWN: HandleFinger(event, PointerPhase::Pressed); break;
    case SDL_FINGERMOTION: HandleFinger(event, PointerPhase::Moved); break;
    case SDL_FINGERUP: HandleFinger(event, PointerPhase::Released); break;
    case SDL_MOUSEBUTTONDOWN: HandleMouseButton(event, PointerPhase::Pressed); break;
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event, PointerPhase::Released); break;
    case SDL_MOUSEMOTION:
      HandleMouse(event.motion.which, event.motion.x, event.motion.y, PointerPhase::Moved);
      break;
    case SDL_MOUSEWHEEL: input.HandleWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event); break;
    case SDL_TEXTINPUT: input.HandleText(event.text.text); break;
    default: break;
  }
}

void EventPump::HandleWindow(const SDL_Event& event) {
  screen.ForgetShownFrame();
  if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
  // With the fingers forgotten, a late move or lift of one is dropped in HandleFinger, as Input
  // has cancelled its touch by then.
  touchIds.Clear();
  input.CancelEverything();
}

void EventPump::HandleFinger(const SDL_Event& event, PointerPhase phase) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A touch pad reports its fingers too, but they only move the mouse.
  if (touch.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
    return;
  }
  const Finger finger{touch.touchId, touch.fingerId};
  // Drops a press of a known finger and a move or lift of an unknown one. Input relies on this,
  // since it looks up a moved touch without checking that it was found.
  if (touchIds.Contains(finger) == (phase == PointerPhase::Pressed)) return;
  // Counting starts from MouseId, so the first finger gets MouseId + 1 and is not mistaken for the
  // mouse.
  if (phase == PointerPhase::Pressed) touchIds[finger] = ++lastTouchId;

  const Vec2 canvas = screen.CanvasSize();
  // SDL gives finger positions as fractions of the window: 0.5 across a canvas 800 wide is 400.
  input.HandlePointer({phase, touchIds[finger], {touch.x * canvas.x, touch.y * canvas.y}});
  if (phase == PointerPhase::Released) touchIds.Remove(finger);
}

void EventPump::HandleMouseButton(const SDL_Event& event, PointerPhase phase) {
  if (event.button.button == SDL_BUTTON_LEFT) {
    HandleMouse(event.button.which, event.button.x, event.button.y, phase);
  }
}

void EventPump::HandleMouse(std::uint32_t device, int x, int y, PointerPhase phase) {
  if (device == SDL_TOUCH_MOUSEID) return;
  const Vec2 position{static_cast<float>(x), static_cast<float>(y)};
  // Mouse positions come in window units: 300 at 1.5 window units per canvas unit is 200.
  input.HandlePointer({phase, PointerEvent::MouseId, position / screen.WindowUnitsPerCanvasUnit()});
}

void EventPump::HandleKey(const SDL_Event& event) {
  const std::optional<Key> key = KeyOf(event.key.keysym.sym);
  if (!key) return;
  if (event.type == SDL_KEYDOWN) {
    input.HandleKeyDown(*key);
  } else {
    input.HandleKeyUp(*key);
  }
}

}  // namespace hexfront
