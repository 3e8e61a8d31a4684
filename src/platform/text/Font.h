#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Color.h"
#include "base/Vec2.h"
#include "platform/render/Sprite.h"

namespace hexfront {

class Graphics;
class Painter;

struct Glyph {
  unsigned Index = 0;
  float Advance = 0;  // In multiples of the font's size, kerning included.
  char Source = 0;    // The first byte of the character that it stands for.
};

// One font file. Text is measured from the outlines, so a layout is the same on every display; a glyph is
// rasterised at the display's density when it is first drawn.
class Font {
public:
  // Throws Error when the file is no font.
  Font(const std::filesystem::path& file, Graphics& graphics);
  ~Font();

  std::vector<Glyph> Shape(std::string_view text) const;
  std::optional<unsigned> FindGlyph(const std::string& name) const;
  // The share of the font's size that lies above the baseline.
  float Ascent() const;

  void Draw(Painter& painter, unsigned glyph, float size, Vec2 baseline, Color color);

private:
  struct Face;
  struct Raster {
    Sprite Pixels;
    Vec2 Corner;  // From the pen, in pixels.
  };

  Raster Rasterise(unsigned glyph, int pixelSize, int phase);

  Graphics& graphics;
  std::unique_ptr<Face> face;
  std::unordered_map<std::uint64_t, Raster> rasters;
};

}  // namespace hexfront
