/*
 * Loads the four text weights and the icon font from the data folder, and draws icons as glyphs
 * centred in an area.
 */
#include "platform/text/Fonts.h"

#include "platform/render/Painter.h"

namespace hexfront {

// The order must match FontWeight, whose values index the array.
Fonts::Fonts(Graphics& graphics, const std::filesystem::path& dataFolder)
    : weights{Font(dataFolder / "fonts/Inter-Regular.otf", graphics),
              Font(dataFolder / "fonts/Inter-Medium.otf", graphics),
              Font(dataFolder / "fonts/Inter-SemiBold.otf", graphics),
              Font(dataFolder / "fonts/Inter-Bold.otf", graphics)},
      icons(dataFolder / "fonts/icons.ttf", graphics) {}

void Fonts::DrawIcon(Painter& painter, unsigned icon, const Rect& area, Color color) {
  const float size = std::min(area.width, area.height);
  const Vec2 corner = painter.Snap(Rect::Around(area.Center(), {size, size}).Position());
  // Font::Draw expects a baseline, which lies the ascent below the top: 19.2 for a size of 24 and
  // an ascent of 0.8.
  icons.Draw(painter, icon, size, {corner.x, corner.y + size * icons.Ascent()}, color);
}

}  // namespace hexfront
