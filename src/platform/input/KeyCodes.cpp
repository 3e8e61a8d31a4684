/*
 * Translates both ways between SDL key codes and Key by searching one table.
 */
#include "platform/input/KeyCodes.h"

#include <algorithm>

#include <SDL_keycode.h>

namespace hexfront {
namespace {

struct Binding {
  int Code;
  Key Meaning;
};

// Where a key has two codes, the first is the one that KeyCodeOf returns: SDLK_ESCAPE for Escape,
// not SDLK_AC_BACK.
constexpr Binding Bindings[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_PAGEUP, Key::PageUp},       {SDLK_PAGEDOWN, Key::PageDown}};

}  // namespace

std::optional<Key> KeyOf(int keyCode) {
  const Binding* binding = std::ranges::find(Bindings, keyCode, &Binding::Code);
  return binding == std::end(Bindings) ? std::nullopt : std::optional(binding->Meaning);
}

// The result is dereferenced unchecked, so every Key needs a binding.
int KeyCodeOf(Key key) {
  return std::ranges::find(Bindings, key, &Binding::Meaning)->Code;
}

}  // namespace hexfront
