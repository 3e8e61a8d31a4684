#include "mapview/symbols/ArmySymbol.h"

#include <algorithm>
#include <string>

#include "base/Lists.h"
#include "mapview/MapPainter.h"
#include "platform/render/Graphics.h"
#include "rules/military/Corps.h"
#include "world/Nation.h"
#include "world/Province.h"

namespace hexfront {
namespace {

constexpr float DigitsInPicture = 10;
// Longer numbers shrink to the width of this many digits, which is what the badge holds.
constexpr float WidestNumber = 1.6f;
// A colour weaker or darker than this would not show on the dark plate.
constexpr float LeastStrength = 0.92f;
constexpr float LeastBrightness = 0.64f;
// In pixels per world unit. Further out, number and bar would be specks that hide the picture.
constexpr float SmallestLegibleData = 42;

// The colour is turned up first, which keeps its hue, and only then mixed with white.
Color Legible(Color color) {
  const float strongest = std::max({color.r, color.g, color.b});
  if (strongest > 0 && strongest < LeastStrength) color = (color * (LeastStrength / strongest)).WithAlpha(1);
  const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  if (brightness >= LeastBrightness) return color;
  return Lerp(color, colors::White, (LeastBrightness - brightness) / (1 - brightness));
}

bool ShowsData(const ArmySymbol& symbol, const MapPainter& painter) {
  return symbol.DataVisible && painter.PixelsPerUnit() >= SmallestLegibleData;
}

void DrawBar(const MapPainter& painter, const ArmySymbolStyle& style, Vec2 position, float share) {
  Rect area = painter.AreaOf(style.Bar, position);
  const Sprite sprite = style.Bar.Image->SpriteFor(area.width * painter.Canvas().Density());
  painter.Canvas().Draw(sprite, area, style.BarTrack);
  area.width *= share;
  painter.Canvas().Draw(sprite.Part({0, 0, sprite.Area.width * share, sprite.Area.height}), area,
                        style.Bar.Tint);
}

void DrawNumber(const MapPainter& painter, const MapPicture& digits, Vec2 position, int number) {
  const std::string text = std::to_string(number);
  const auto length = static_cast<float>(text.size());
  const float shrink = std::min(1.0f, WidestNumber / length);
  Rect area = painter.AreaOf(digits, position, {shrink, shrink});
  area.x -= area.width * (length - 1) / 2;

  const Sprite row = digits.Image->SpriteFor(area.width * DigitsInPicture * painter.Canvas().Density());
  const float width = row.Area.width / DigitsInPicture;
  for (const char digit : text) {
    painter.Canvas().Draw(row.Part({static_cast<float>(digit - '0') * width, 0, width, row.Area.height}),
                          area, digits.Tint);
    area.x += area.width;
  }
}

}  // namespace

ArmySymbol ArmySymbol::Of(const Corps& corps, const ArmySymbolStyle& style, Graphics& graphics) {
  return {.Icon = corps.GetPlace().IsWater()
                      ? style.PassengerShipSprite
                      : &graphics.GetPicture(corps.GetMostOftenDivision()->Template().Buildable.Sprite),
          .IconColor = corps.OwnedBy().NationColor,
          .Divisions = Count(corps.Divisions),
          .Bar = corps.GetOrgPercent()};
}

void ArmySymbol::DrawPlate(const MapPainter& painter, const ArmySymbolStyle& style, Vec2 position) const {
  const Color tint = Legible(IconColor);
  painter.Draw(style.Plate, position, tint);
  painter.Canvas().Draw(*Icon, painter.AreaOf(style.Icon, position), tint);
  if (ShowsData(*this, painter)) DrawBar(painter, style, position, Bar > 0 ? std::min(Bar, 1.0f) : 0);
}

void ArmySymbol::DrawBadge(const MapPainter& painter, const ArmySymbolStyle& style, Vec2 position) const {
  if (!ShowsData(*this, painter)) return;
  painter.Draw(style.Badge, position);
  DrawNumber(painter, style.Digits, position, Divisions);
}

}  // namespace hexfront
