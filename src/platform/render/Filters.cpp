#include "platform/render/Filters.h"

#include <algorithm>

namespace hexfront {
namespace {

std::uint8_t Divide(int sum, int divisor) {
  return static_cast<std::uint8_t>((sum + divisor / 2) / divisor);
}

// Shrinks each row and writes it as a column, so two passes shrink both ways. Positions along a row are
// counted in steps that divide both the old and the new pixels evenly.
Bitmap ShrunkAndTransposed(const Bitmap& bitmap, int newWidth) {
  const int oldWidth = bitmap.Width();
  Bitmap result(bitmap.Height(), newWidth);
  for (int y = 0; y < bitmap.Height(); ++y) {
    const Pixel* row = &bitmap.At(0, y);
    for (int x = 0; x < newWidth; ++x) {
      const int from = x * oldWidth;
      const int to = from + oldWidth;
      int red = 0, green = 0, blue = 0, alpha = 0;
      for (int source = from / newWidth; source * newWidth < to; ++source) {
        const int weight = std::min(to, (source + 1) * newWidth) - std::max(from, source * newWidth);
        red += row[source].r * weight;
        green += row[source].g * weight;
        blue += row[source].b * weight;
        alpha += row[source].a * weight;
      }
      result.At(y, x) = {Divide(red, oldWidth), Divide(green, oldWidth), Divide(blue, oldWidth),
                         Divide(alpha, oldWidth)};
    }
  }
  return result;
}

}  // namespace

Bitmap Premultiplied(Bitmap bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      Pixel& pixel = bitmap.At(x, y);
      if (pixel.a == 255) continue;
      pixel = {Divide(pixel.r * pixel.a, 255), Divide(pixel.g * pixel.a, 255), Divide(pixel.b * pixel.a, 255),
               pixel.a};
    }
  }
  return bitmap;
}

Bitmap Shrunk(const Bitmap& bitmap, int width, int height) {
  if (width == bitmap.Width() && height == bitmap.Height()) return bitmap;
  return ShrunkAndTransposed(ShrunkAndTransposed(bitmap, width), height);
}

}  // namespace hexfront
