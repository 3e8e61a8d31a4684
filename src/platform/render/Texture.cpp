/*
 * Creates an SDL texture and fills it from a bitmap or from a draw list. BeginPainting hands out
 * the list and raises the revision; FinishPainting rasterises the list unless that revision has
 * been done already.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

#include "base/Error.h"
#include "platform/render/Renderer.h"

namespace hexfront {

Texture::Texture(Renderer& renderer, Use use, int width, int height)
    : renderer(renderer),
      handle(SDL_CreateTexture(renderer.Handle(), SDL_PIXELFORMAT_RGBA32,
                               use == Use::Painted ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                               width, height),
             SDL_DestroyTexture),
      size{static_cast<float>(width), static_cast<float>(height)} {
  if (!handle) throw Error("Cannot make a texture of {} x {} pixels: {}", width, height, SDL_GetError());
  SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
  renderer.PrepareBlending(*this);
}

void Texture::Write(const Bitmap& bitmap, int x, int y) {
  const SDL_Rect area{x, y, bitmap.Width(), bitmap.Height()};
  SDL_UpdateTexture(Handle(), &area, &bitmap.At(0, 0), bitmap.Width() * static_cast<int>(sizeof(Pixel)));
}

DrawList& Texture::BeginPainting() {
  ++revision;
  return painting;
}

void Texture::FinishPainting() {
  if (rasterisedRevision == revision) return;
  // Noted before the work starts: should the list show this very texture, the nested call returns
  // at once instead of recursing without end.
  rasterisedRevision = revision;
  renderer.Rasterise(painting, this);
}

}  // namespace hexfront
