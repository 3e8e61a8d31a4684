#pragma once

#include "base/Bitmap.h"
#include "platform/window/SdlHandle.h"

namespace hexfront {

class DrawList;
class Texture;

// Turns draw lists into pixels. All colours are premultiplied by their alpha: filtered edges then get no dark
// fringe, and a tint without alpha adds light, so glows need no batch of their own.
class Renderer {
public:
  explicit Renderer(SDL_Window& window);

  SDL_Renderer* Handle() const { return handle.get(); }
  void PrepareBlending(Texture& texture) const;

  // Without a target, into the window.
  void Rasterise(const DrawList& list, Texture* target);
  void ShowWindow();
  // The upper left pixels of the latest target. This waits until they are drawn.
  Bitmap ReadPixels(int width, int height);

private:
  SdlHandle<SDL_Renderer> handle;
};

}  // namespace hexfront
