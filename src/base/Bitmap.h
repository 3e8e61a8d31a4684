#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace hexfront {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  friend constexpr bool operator==(Pixel, Pixel) = default;
};

// The pixels of a picture in main memory, row 0 at the top. It needs no display, so the simulation can read
// maps.
class Bitmap {
public:
  Bitmap(int width, int height, Pixel fill = {});

  // PNG files. Both throw Error.
  static Bitmap Load(const std::filesystem::path& path);
  void Save(const std::filesystem::path& path) const;

  int Width() const { return width; }
  int Height() const { return height; }
  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

private:
  int width;
  int height;
  std::vector<Pixel> pixels;
};

}  // namespace hexfront
