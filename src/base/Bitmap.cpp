/*
 * Reads and writes PNG files through libpng's simplified interface, with pixels always as four
 * bytes in RGBA order, the layout of Pixel.
 */
#include "base/Bitmap.h"

#include <png.h>

#include "base/Error.h"

namespace hexfront {
namespace {

constexpr unsigned LargestSide = 8192;

// Frees the codec's state on every way out.
struct Png : png_image {
  // The library demands a zeroed structure with its version set before the first call.
  Png() : png_image{} { version = PNG_IMAGE_VERSION; }
  ~Png() { png_image_free(this); }
};

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Load(const std::filesystem::path& path) {
  Png png;
  if (png_image_begin_read_from_file(&png, path.c_str())) {
    // The header alone gives the size, so a huge picture is refused before memory is taken for it.
    if (png.width > LargestSide || png.height > LargestSide) throw Error("{} is too large", path.string());
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means rows without gaps, as At expects them. A failure here or at the
    // header ends in the error below.
    if (png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
  }
  throw Error("Cannot read the picture {}: {}", path.string(), png.message);
}

void Bitmap::Save(const std::filesystem::path& path) const {
  Png png;
  png.width = width;
  png.height = height;
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw Error("Cannot write the picture {}: {}", path.string(), png.message);
  }
}

}  // namespace hexfront
