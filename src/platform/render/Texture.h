#pragma once

#include "base/Bitmap.h"
#include "base/Vec2.h"
#include "platform/render/DrawList.h"
#include "platform/window/SdlHandle.h"

namespace hexfront {

class Renderer;

// Pixels on the graphics card, premultiplied by their alpha. They are either written from main memory or
// painted; a painting is rasterised only when a frame that shows it is.
class Texture {
public:
  enum class Use { Written, Painted };

  Texture(Renderer& renderer, Use use, int width, int height);

  Vec2 Size() const { return size; }
  SDL_Texture* Handle() const { return handle.get(); }

  void Write(const Bitmap& bitmap, int x, int y);

  DrawList& BeginPainting();
  int Revision() const { return revision; }
  void FinishPainting();

private:
  Renderer& renderer;
  SdlHandle<SDL_Texture> handle;
  Vec2 size;
  DrawList painting;
  int revision = 0;
  int rasterisedRevision = 0;
};

}  // namespace hexfront
