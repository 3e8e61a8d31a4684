#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "base/Rect.h"
#include "platform/text/Font.h"

namespace hexfront {

enum class FontWeight { Regular, Medium, SemiBold, Bold };

// The game's typeface in its four weights, and the font of the interface's icons.
class Fonts {
public:
  Fonts(Graphics& graphics, const std::filesystem::path& dataFolder);

  Font& Get(FontWeight weight) { return weights[static_cast<std::size_t>(weight)]; }

  // By its name in the icon font, such as "factory".
  std::optional<unsigned> FindIcon(std::string_view name) const { return icons.FindGlyph(std::string(name)); }
  // As large as fits, in the middle of the area.
  void DrawIcon(Painter& painter, unsigned icon, const Rect& area, Color color);

private:
  std::array<Font, 4> weights;
  Font icons;
};

}  // namespace hexfront
