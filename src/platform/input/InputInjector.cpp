/*
 * Turns calls into SDL events and puts them on SDL's queue. The single finger, mouse, wheel, key,
 * text and window calls only queue, so nothing reacts to them until the application steps. Tap,
 * Click, Drag and Press step in between, so that press and release fall into different frames.
 * Positions pass through PushFinger and PushMouse, which convert them with the application's
 * canvas size and density at the time of the call.
 */
#include "platform/input/InputInjector.h"

#include <cmath>

#include <SDL.h>

#include "platform/input/KeyCodes.h"
#include "platform/window/Application.h"

namespace hexfront {
namespace {

constexpr unsigned RealMouse = 0;
constexpr SDL_TouchID TouchScreen = 1;
constexpr int DragFrames = 8;

// Callers rely on the zeroed fields: a key event has a repeat count of 0, and text ends in a zero
// byte.
SDL_Event EventOfType(Uint32 type) {
  SDL_Event event;
  SDL_zero(event);
  event.type = type;
  return event;
}

void Push(SDL_Event event) {
  SDL_PushEvent(&event);
}

void PushKey(Uint32 type, Key key) {
  SDL_Event event = EventOfType(type);
  event.key.keysym.sym = KeyCodeOf(key);
  Push(event);
}

}  // namespace

void InputInjector::FingerDown(Vec2 position, int finger) {
  PushFinger(PointerPhase::Pressed, position, finger);
}

void InputInjector::FingerMove(Vec2 position, int finger) {
  PushFinger(PointerPhase::Moved, position, finger);
}

void InputInjector::FingerUp(Vec2 position, int finger) {
  PushFinger(PointerPhase::Released, position, finger);
}

void InputInjector::MouseDown(Vec2 position) {
  PushMouse(PointerPhase::Pressed, position, RealMouse);
}

void InputInjector::MouseMove(Vec2 position) {
  PushMouse(PointerPhase::Moved, position, RealMouse);
}

void InputInjector::MouseUp(Vec2 position) {
  PushMouse(PointerPhase::Released, position, RealMouse);
}

void InputInjector::Wheel(Vec2 position, int steps) {
  // The wheel event is given no position, so the pointer has to be there before it.
  MouseMove(position);
  SDL_Event event = EventOfType(SDL_MOUSEWHEEL);
  event.wheel.y = steps;
  event.wheel.preciseY = static_cast<float>(steps);
  Push(event);
}

void InputInjector::KeyDown(Key key) {
  PushKey(SDL_KEYDOWN, key);
}

void InputInjector::KeyUp(Key key) {
  PushKey(SDL_KEYUP, key);
}

void InputInjector::Type(std::string_view text) {
  while (!text.empty()) {
    SDL_Event event = EventOfType(SDL_TEXTINPUT);
    // Copy writes no terminator, so the last byte is left at zero to be one. With SDL2's buffer of
    // 32 bytes, a text of 70 goes out as 31, 31 and 8.
    text.remove_prefix(text.copy(event.text.text, sizeof event.text.text - 1));
    Push(event);
  }
}

void InputInjector::LoseFocus() {
  SDL_Event event = EventOfType(SDL_WINDOWEVENT);
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(event);
}

void InputInjector::CloseWindow() {
  Push(EventOfType(SDL_QUIT));
}

void InputInjector::Tap(Vec2 position) {
  FingerDown(position);
  application.Step();
  FingerUp(position);
  application.Step();
}

void InputInjector::Click(Vec2 position) {
  MouseMove(position);
  MouseDown(position);
  application.Step();
  MouseUp(position);
  application.Step();
}

void InputInjector::Drag(Vec2 from, Vec2 to) {
  FingerDown(from);
  application.Step();
  for (int frame = 1; frame <= DragFrames; ++frame) {
    // The cast keeps the division from being one of integers, which would give 0 until the last
    // frame. From x = 0 to 80 the finger moves to 10, 20 and so on, and reaches 80 before it is
    // lifted.
    FingerMove(Lerp(from, to, static_cast<float>(frame) / DragFrames));
    application.Step();
  }
  FingerUp(to);
  application.Step();
}

void InputInjector::Press(Key key) {
  KeyDown(key);
  application.Step();
  KeyUp(key);
  application.Step();
}

void InputInjector::PushFinger(PointerPhase phase, Vec2 position, int finger) {
  // Only finger 0 has a mouse twin, queued ahead of the touch. Its device number lets a receiver
  // tell it from the real mouse and avoid counting one press twice.
  if (finger == 0) PushMouse(phase, position, SDL_TOUCH_MOUSEID);
  SDL_Event event = EventOfType(phase == PointerPhase::Pressed ? SDL_FINGERDOWN
                                : phase == PointerPhase::Moved ? SDL_FINGERMOTION
                                                               : SDL_FINGERUP);
  event.tfinger.touchId = TouchScreen;
  event.tfinger.fingerId = finger;
  // SDL gives touches as shares of the window: x = 200 on a canvas 800 wide becomes 0.25.
  event.tfinger.x = position.x / application.CanvasSize().x;
  event.tfinger.y = position.y / application.CanvasSize().y;
  Push(event);
}

void InputInjector::PushMouse(PointerPhase phase, Vec2 position, unsigned device) {
  const int x = static_cast<int>(std::lround(position.x * application.Density()));
  const int y = static_cast<int>(std::lround(position.y * application.Density()));
  SDL_Event event = EventOfType(SDL_MOUSEMOTION);
  if (phase == PointerPhase::Moved) {
    // The type shares its memory with the first field of this struct, so the assignment has to set
    // it again. Fields that are not named become zero.
    event.motion = {.type = SDL_MOUSEMOTION, .which = device, .x = x, .y = y};
  } else {
    const Uint32 type = phase == PointerPhase::Pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
  }
  Push(event);
}

}  // namespace hexfront
