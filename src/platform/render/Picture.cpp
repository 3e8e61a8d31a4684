#include "platform/render/Picture.h"

#include <cmath>
#include <numbers>

#include "platform/render/Atlas.h"
#include "platform/render/Filters.h"

namespace hexfront {
namespace {

// Plain bilinear filtering copes with this much shrinking, and the step from one copy to the next cannot be
// seen. Blending two copies would cost a processor that has to rasterise twice as much.
constexpr float LadderStep = std::numbers::sqrt2_v<float>;
constexpr float SmallestSide = 2;

}  // namespace

Vec2 Picture::Size() const {
  if (!pixels) Load();
  return {static_cast<float>(pixels->Width()), static_cast<float>(pixels->Height())};
}

Sprite Picture::SpriteFor(float widthInPixels) const {
  if (!pixels) Load();
  auto copy = copies.rbegin();
  while (copy + 1 != copies.rend() && static_cast<float>(copy->Width) + 0.5f < widthInPixels) ++copy;
  if (!copy->Uploaded.Sheet) copy->Uploaded = atlas.Add(Shrunk(*pixels, copy->Width, copy->Height));
  return copy->Uploaded;
}

void Picture::Load() const {
  pixels = Premultiplied(Bitmap::Load(file));
  Vec2 size = Size();
  do {
    copies.push_back({static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))});
    size = size / LadderStep;
  } while (size.x >= SmallestSide && size.y >= SmallestSide);
}

}  // namespace hexfront
