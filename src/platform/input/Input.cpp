/*
 * Merges mouse and touches into one pointer and keeps the state of keys and text entry. BeginFrame
 * clears what holds for a single frame, then the Handle methods fill it in and call the listener
 * last, when the state is up to date.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include <SDL.h>

namespace hexfront {

bool Input::IsUITouched() const {
  if (touches.empty()) return IsCovered(pointerPosition);
  return std::ranges::any_of(touches, [&](const Touch& touch) { return IsCovered(touch.Position); });
}

void Input::StartTextInput(const Rect& field) {
  SDL_Rect area{static_cast<int>(field.x * windowScale), static_cast<int>(field.y * windowScale),
                static_cast<int>(field.width * windowScale), static_cast<int>(field.height * windowScale)};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
  typing = true;
}

void Input::StopTextInput() {
  SDL_StopTextInput();
  typing = false;
}

void Input::BeginFrame(float windowUnitsPerCanvasUnit) {
  windowScale = windowUnitsPerCanvasUnit;
  pressed = false;
  released = false;
  wheelDelta = 0;
  pressedKeys.Clear();
}

void Input::HandlePointer(const PointerEvent& event) {
  // Taken before TrackPointer changes the state. With two fingers down, lifting the first is no
  // release, but lifting the second is; a cancelled pointer ends the hold without one.
  const bool wasHeld = IsPointerHeld();
  TrackPointer(event);
  if (!wasHeld && IsPointerHeld()) {
    pressed = true;
    pressPosition = event.Position;
    pressBeganOverInterface = IsCovered(event.Position);
  }
  if (wasHeld && !IsPointerHeld() && event.Phase == PointerPhase::Released) released = true;
  if (listener) listener->OnPointer(event);
}

void Input::HandleWheel(float steps) {
  wheelDelta += steps;
  if (listener) listener->OnWheel(pointerPosition, steps);
}

void Input::HandleKeyDown(Key key) {
  // A repeated key-down finds the key already held, so it counts as pressed only once, though the
  // listener hears each repeat.
  if (heldKeys.Add(key)) pressedKeys.Add(key);
  if (listener) listener->OnKey(key);
}

void Input::HandleText(std::string_view text) {
  if (typing && listener) listener->OnText(text);
}

// Each cancel passes through TrackPointer, which erases that touch, so the loop comes to an end.
void Input::CancelEverything() {
  while (!touches.empty()) HandlePointer({PointerPhase::Cancelled, touches[0].Id, touches[0].Position});
  if (mouseHeld) HandlePointer({PointerPhase::Cancelled, PointerEvent::MouseId, pointerPosition});
  heldKeys.Clear();
}

void Input::TrackPointer(const PointerEvent& event) {
  if (event.Id == PointerEvent::MouseId) {
    if (event.Phase != PointerPhase::Moved) mouseHeld = event.Phase == PointerPhase::Pressed;
  } else if (event.Phase == PointerPhase::Pressed) {
    touches.push_back({event.Id, event.Position});
  } else if (event.Phase == PointerPhase::Moved) {
    std::ranges::find(touches, event.Id, &Touch::Id)->Position = event.Position;
  } else {
    std::erase_if(touches, [&](const Touch& touch) { return touch.Id == event.Id; });
  }
  // The oldest touch leads. When it lifts while another is down, the pointer jumps to that one;
  // after the last lift it stays where the finger left.
  pointerPosition = touches.empty() ? event.Position : touches.front().Position;
}

bool Input::IsCovered(Vec2 position) const {
  return listener && listener->Covers(position);
}

}  // namespace hexfront
