#pragma once

// Ownership of SDL's objects, for headers that must not include SDL itself.

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace hexfront {

template <typename T>
using SdlHandle = std::unique_ptr<T, void (*)(T*)>;

}  // namespace hexfront
