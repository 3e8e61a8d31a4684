/*
 * Replays draw lists through one SDL renderer, whose target, clip and draw colour are shared
 * state. Rasterise first finishes the paintings that a list shows, which can lead back into
 * Rasterise with another target. It then clears its own target and submits the batches in order.
 * What goes to the window appears only with ShowWindow.
 */
#include "platform/render/Renderer.h"

#include <span>

#include <SDL.h>

#include "base/Error.h"
#include "base/Lists.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace hexfront {
namespace {

// The result is source + destination * (1 - source alpha), for colour and alpha alike.
SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void DrawBatch(SDL_Renderer* renderer, const DrawList& list, const DrawList::Batch& batch) {
  const SDL_Rect clip{static_cast<int>(batch.Clip.x), static_cast<int>(batch.Clip.y),
                      static_cast<int>(batch.Clip.width), static_cast<int>(batch.Clip.height)};
  SDL_RenderSetClipRect(renderer, &clip);

  // SDL checks every vertex that it is given, so it gets those of this batch only.
  const std::span indices = std::span(list.Indices()).subspan(batch.FirstIndex, batch.IndexCount);
  // The indices of a batch count from its first vertex, so the attribute pointers start there.
  const Vertex& first = list.Vertices()[batch.FirstVertex];
  constexpr int Stride = sizeof(Vertex);
  // The last index plus one serves as the vertex count, so a batch must not be empty and must end
  // on its highest index: 0 1 2 0 2 3 gives 4.
  SDL_RenderGeometryRaw(renderer, batch.Sheet ? batch.Sheet->Handle() : nullptr, &first.Position.x, Stride,
                        reinterpret_cast<const SDL_Color*>(&first.Tint), Stride, &first.SheetPosition.x,
                        Stride, indices.back() + 1, indices.data(), Count(indices), sizeof(int));
}

}  // namespace

Renderer::Renderer(SDL_Window& window)
    : handle(
          SDL_CreateRenderer(
              &window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC),
          SDL_DestroyRenderer) {
  // This mode applies to batches without a sheet. Textures carry their own, set by
  // PrepareBlending.
  if (!handle || SDL_SetRenderDrawBlendMode(Handle(), PremultipliedBlending()) != 0) {
    throw Error("Cannot draw, for want of a working OpenGL driver: {}", SDL_GetError());
  }
}

void Renderer::PrepareBlending(Texture& texture) const {
  SDL_SetTextureBlendMode(texture.Handle(), PremultipliedBlending());
}

void Renderer::Rasterise(const DrawList& list, Texture* target) {
  // This comes before the target is set, because a nested Rasterise leaves the renderer pointed at
  // another texture.
  for (const DrawList::Source& source : list.Sources()) source.Painted->FinishPainting();

  SDL_SetRenderTarget(Handle(), target ? target->Handle() : nullptr);
  const Pixel background = list.Background();
  SDL_SetRenderDrawColor(Handle(), background.r, background.g, background.b, background.a);
  SDL_RenderClear(Handle());
  for (const DrawList::Batch& batch : list.Batches()) DrawBatch(Handle(), list, batch);
}

void Renderer::ShowWindow() {
  SDL_RenderPresent(Handle());
}

Bitmap Renderer::ReadPixels(int width, int height) {
  Bitmap bitmap(width, height);
  const SDL_Rect area{0, 0, width, height};
  if (SDL_RenderReadPixels(Handle(), &area, SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, 0),
                           width * static_cast<int>(sizeof(Pixel))) != 0) {
    throw Error("Cannot read the screen: {}", SDL_GetError());
  }
  return bitmap;
}

}  // namespace hexfront
