/*
 * Does colour arithmetic on plain floats, mostly at compile time if wanted. Results are not
 * clamped, so sums and large factors can leave the range from 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

namespace hexfront {

// Red, green, blue and alpha, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Expects 0 to 255: 255 becomes 1 and 51 becomes 0.2.
  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  // Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // A factor scales all four components, alpha included.
  friend constexpr Color operator*(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a * factor};
  }
  // Tinting with White changes nothing, and a tint's alpha scales the colour's alpha.
  friend constexpr Color operator*(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
  }
  friend constexpr Color operator+(Color c, Color d) { return {c.r + d.r, c.g + d.g, c.b + d.b, c.a + d.a}; }
  friend constexpr bool operator==(Color, Color) = default;
};

// A share of 0 gives `from` and 1 gives `to`. From Black to White, 0.25 gives a grey of 0.25 with
// alpha still 1.
constexpr Color Lerp(Color from, Color to, float share) {
  return from * (1 - share) + to * share;
}

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Transparent{0, 0, 0, 0};
}  // namespace colors

}  // namespace hexfront
