/*
 * Places each bitmap on a shelf, a horizontal strip of a shared sheet that fills from left to
 * right, and returns the area where it landed. Add frames the bitmap, ShelfFor finds or opens a
 * shelf, and AddSheet makes a texture when the newest sheet has no height left. Space is never
 * given back.
 */
#include "platform/render/Atlas.h"

#include <algorithm>

#include "platform/render/Texture.h"

namespace hexfront {
namespace {

constexpr int SheetSide = 2048;
// A larger bitmap would waste most of a shelf, and gets a texture of its own.
constexpr int LargestSharedSide = 640;
constexpr int ShelfStep = 16;

// The bitmap must not be empty, since the first and last pixel of a row are read.
Bitmap Framed(const Bitmap& bitmap) {
  const int width = bitmap.Width();
  Bitmap framed(width + 2, bitmap.Height() + 2);
  for (int y = 0; y < framed.Height(); ++y) {
    const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.Height() - 1));
    framed.At(0, y) = row[0];
    std::copy_n(row, width, &framed.At(1, y));
    framed.At(width + 1, y) = row[width - 1];
  }
  return framed;
}

Rect AreaOf(const Bitmap& bitmap, int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(bitmap.Width()),
          static_cast<float>(bitmap.Height())};
}

}  // namespace

Atlas::Atlas(Renderer& renderer) : renderer(renderer) {}

Atlas::~Atlas() = default;

Sprite Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.Width() == 0 || bitmap.Height() == 0) return {};
  if (std::max(bitmap.Width(), bitmap.Height()) > LargestSharedSide) {
    // Such a sheet gets no shelf, so nothing else lands on it and it needs no frame.
    Texture& sheet = AddSheet(bitmap.Width(), bitmap.Height());
    sheet.Write(bitmap, 0, 0);
    return {&sheet, AreaOf(bitmap, 0, 0)};
  }

  const Bitmap framed = Framed(bitmap);
  Shelf& shelf = ShelfFor(framed.Width(), framed.Height());
  const int left = shelf.UsedWidth;
  shelf.Sheet->Write(framed, left, shelf.Top);
  shelf.UsedWidth += framed.Width();
  return {shelf.Sheet, AreaOf(bitmap, left + 1, shelf.Top + 1)};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  // Rounding up lets bitmaps of similar height share a shelf: a framed height of 50 gives 64.
  const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.Height == shelfHeight && shelf.UsedWidth + width <= SheetSide) return shelf;
  }
  // Without shelves this counts as a full sheet, which leads to the first AddSheet.
  const int top = shelves.empty() ? SheetSide : shelves.back().Top + shelves.back().Height;
  if (top + shelfHeight <= SheetSide)
    return shelves.emplace_back(Shelf{shelves.back().Sheet, top, shelfHeight});
  return shelves.emplace_back(Shelf{&AddSheet(SheetSide, SheetSide), 0, shelfHeight});
}

Texture& Atlas::AddSheet(int width, int height) {
  // Sprites and shelves keep plain pointers to sheets, which stay valid as the vector grows
  // because each texture is allocated on its own.
  return *sheets.emplace_back(std::make_unique<Texture>(renderer, Texture::Use::Written, width, height));
}

}  // namespace hexfront
