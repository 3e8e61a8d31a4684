/*
 * Shapes text with HarfBuzz and rasterises glyphs with FreeType, both reading the same font bytes
 * in memory. Shape yields advances that do not depend on size or display. Draw turns a size and
 * position into a pixel size and a shift within the pixel, looks up the raster for them and calls
 * Rasterise only when there is none. Rasters stay for the life of the font.
 */
#include "platform/text/Font.h"

#include <cmath>

#include <freetype/freetype.h>
#include <hb.h>

#include "base/Bitmap.h"
#include "base/Error.h"
#include "base/Files.h"
#include "platform/render/Graphics.h"
#include "platform/render/Painter.h"

namespace hexfront {
namespace {

// Lengths in the rasteriser are counted in 64ths of a pixel.
constexpr int Subpixels = 64;
// A glyph is kept in this many horizontal shifts within a pixel, so that small text is spaced evenly.
constexpr int Phases = 4;
// Light text on a dark ground looks starved when its edges are blended by plain coverage.
constexpr float CoverageGamma = 0.8f;

// The pixels are white with the coverage as alpha. Draw passes the colour separately, so one
// raster serves all colours.
Bitmap ToBitmap(const FT_Bitmap& coverage) {
  Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Rows lie pitch bytes apart, which may be more than the width. The exponent below 1 lifts
      // the middle tones, so that 128 becomes 147, while 0 and 255 stay as they are.
      const float alpha = std::pow(coverage.buffer[y * coverage.pitch + x] / 255.0f, CoverageGamma);
      bitmap.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))};
    }
  }
  return bitmap;
}

}  // namespace

// The order of the members matters. They are destroyed from last to first, so the shaper and the
// library are gone before the bytes that they read.
struct Font::Face {
  std::string File;
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> Library{nullptr, FT_Done_FreeType};
  FT_Face Outlines = nullptr;  // Dies with the library.
  std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> Shaper{nullptr, hb_font_destroy};
};

Font::Font(const std::filesystem::path& file, Graphics& graphics)
    : graphics(graphics), face(std::make_unique<Face>()) {
  // Neither library copies the bytes, so the string must stay unchanged for as long as the face
  // lives.
  face->File = ReadFile(file);
  const std::string& bytes = face->File;

  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw Error("The font library cannot start");
  face->Library.reset(library);
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0,
                         &face->Outlines) != 0) {
    throw Error("{} is not a font", file.string());
  }

  hb_blob_t* blob = hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* tables = hb_face_create(blob, 0);
  face->Shaper.reset(hb_font_create(tables));
  // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so these two
  // calls only give up our own shares.
  hb_face_destroy(tables);
  hb_blob_destroy(blob);
}

// Defined here because Face is incomplete in the header, and the unique_ptr needs its full type to
// delete it.
Font::~Font() = default;

std::vector<Glyph> Font::Shape(std::string_view text) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  hb_shape(face->Shaper.get(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  // A new HarfBuzz font is scaled to the units of its em square, so an advance of 600 in a font of
  // 1000 units becomes 0.6.
  const float unitsPerSize = face->Outlines->units_per_EM;
  std::vector<Glyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // The cluster is the byte offset of the character in the text. A ligature is one glyph for
    // several characters, so glyphs and characters need not match in number.
    glyphs.push_back({infos[i].codepoint, positions[i].x_advance / unitsPerSize, text[infos[i].cluster]});
  }
  return glyphs;
}

std::optional<unsigned> Font::FindGlyph(const std::string& name) const {
  const unsigned index = FT_Get_Name_Index(face->Outlines, name.c_str());
  // Index 0 is the font's missing glyph, and also what FreeType returns for an unknown name.
  return index != 0 ? std::optional(index) : std::nullopt;
}

float Font::Ascent() const {
  return static_cast<float>(face->Outlines->ascender) / face->Outlines->units_per_EM;
}

void Font::Draw(Painter& painter, unsigned glyph, float size, Vec2 baseline, Color color) {
  const float density = painter.Density();
  const int pixelSize = static_cast<int>(std::lround(size * density * Subpixels));
  // Across, the pen snaps to quarter pixels; down, to whole ones. At density 1.5, an x of 10.2
  // becomes 15.3 and then 15.25, which gives pen 15 and phase 1. Rounding down keeps the phase
  // from 0 to 3 for negative positions too.
  const float x = std::round(baseline.x * density * Phases) / Phases;
  const Vec2 pen{std::floor(x), std::round(baseline.y * density)};
  const int phase = static_cast<int>((x - pen.x) * Phases);

  // The pixel size fills the upper half. As the phase is below Phases, glyph and phase cannot
  // collide in the lower: glyph 10 in phase 1 gives 41.
  const std::uint64_t key = static_cast<std::uint64_t>(pixelSize) << 32 | (glyph * Phases + phase);
  auto known = rasters.find(key);
  if (known == rasters.end()) known = rasters.emplace(key, Rasterise(glyph, pixelSize, phase)).first;
  const Raster& raster = known->second;
  // Blank glyphs such as the space, and those that failed to load, are remembered without a sheet
  // and not tried again.
  if (!raster.Pixels.Sheet) return;

  // Dividing by the density returns to canvas units, so that one pixel of the raster covers one of
  // the display.
  const Vec2 corner = (pen + raster.Corner) / density;
  const Vec2 extent = raster.Pixels.Size() / density;
  painter.Draw(raster.Pixels, {corner.x, corner.y, extent.x, extent.y}, color);
}

Font::Raster Font::Rasterise(unsigned glyph, int pixelSize, int phase) {
  FT_Face outlines = face->Outlines;
  FT_Vector shift{phase * Subpixels / Phases, 0};
  // A resolution of 0 means 72 dots per inch, where a point is a pixel, so the size passes through
  // in 64ths of a pixel. Size and transform stay set on the shared face, hence both are set for
  // each glyph.
  FT_Set_Char_Size(outlines, 0, pixelSize, 0, 0);
  FT_Set_Transform(outlines, nullptr, &shift);
  if (FT_Load_Glyph(outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};

  const FT_GlyphSlotRec& slot = *outlines->glyph;
  if (slot.bitmap.width == 0 || slot.bitmap.rows == 0) return {};
  // FreeType measures the bitmap's top upwards from the baseline, while y grows downwards here: a
  // top of 12 becomes -12.
  return {graphics.Upload(ToBitmap(slot.bitmap)),
          {static_cast<float>(slot.bitmap_left), static_cast<float>(-slot.bitmap_top)}};
}

}  // namespace hexfront
