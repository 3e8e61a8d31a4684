/*
 * Draws rounded plates, outlines and soft shadows by stretching small white sprites that are
 * computed here and coloured as they are drawn. Each drawing call turns its lengths into a ring
 * measured in pixels; Stretch then snaps the area, limits the radius and draws up to nine pieces.
 * SpriteOf builds the bitmap when a ring is first asked for and keeps the uploaded sprite, so
 * equal rings share one whatever their area or colour.
 */
#include "platform/widgets/Shapes.h"

#include <array>
#include <cmath>

#include "base/Bitmap.h"
#include "platform/render/Graphics.h"
#include "platform/render/Painter.h"
#include "platform/widgets/Attributes.h"
#include "platform/widgets/Placement.h"

namespace hexfront {
namespace {

constexpr float ShadowSpread = 12;
constexpr Vec2 ShadowDrop{0, 4};
constexpr Color ShadowColor{0, 0, 0, 0.45f};

int ToPixels(const Painter& painter, float length) {
  return static_cast<int>(std::lround(length * painter.Density()));
}

float SmoothStep(float share) {
  share = std::clamp(share, 0.0f, 1.0f);
  return share * share * (3 - 2 * share);
}

}  // namespace

Plate Plate::Read(Attributes& attributes) {
  return {attributes.ColorOr("fill", colors::Transparent), attributes.ColorOr("border", colors::Transparent),
          attributes.Number("border-width", 1), attributes.Number("radius", 0),
          attributes.Bool("shadow", false)};
}

void Shapes::Fill(Painter& painter, const Rect& area, float radius, Color color) {
  Stretch(painter, area, {ToPixels(painter, radius)}, color);
}

void Shapes::Outline(Painter& painter, const Rect& area, float radius, float width, Color color) {
  // At least one pixel, because a ring of width 0 means a filled disc: a width of 0.4 at density 1
  // would round to 0 and cover the whole area.
  Stretch(painter, area, {ToPixels(painter, radius), std::max(1, ToPixels(painter, width))}, color);
}

void Shapes::DrawShadow(Painter& painter, const Rect& area, float radius) {
  // The radius grows with the area, which keeps the corners concentric. The fade is 12 * 1.75 = 21
  // units wide, so it runs from the grown edge to 9 units inside the moved area.
  const Ring ring{ToPixels(painter, radius + ShadowSpread), 0, ToPixels(painter, ShadowSpread * 1.75f)};
  Stretch(painter, area.Grown(ShadowSpread).Moved(ShadowDrop), ring, ShadowColor);
}

// The sprite's quarters become the corners, and its middle row and column all that lies between them.
void Shapes::Stretch(Painter& painter, const Rect& area, Ring ring, Color color) {
  if (color.a <= 0) return;
  const Vec2 from = painter.Snap(area.Position());
  const Vec2 to = painter.Snap({area.Right(), area.Bottom()});
  const int shorterSide = ToPixels(painter, std::min(to.x - from.x, to.y - from.y));
  if (shorterSide <= 0) return;
  // Limited before the lookup, as the ring is the key. A side of 25 pixels allows a radius of 12
  // and leaves one pixel for the middle.
  ring.Radius = std::min(ring.Radius, shorterSide / 2);
  if (ring.Radius == 0 && ring.Width == 0) {
    painter.Fill({from.x, from.y, to.x - from.x, to.y - from.y}, color);
    return;
  }

  const Sprite& sprite = SpriteOf(ring);
  const float cornerPixels = (sprite.Size().x - 1) / 2;
  const float corner = cornerPixels / painter.Density();
  const std::array xs{from.x, from.x + corner, to.x - corner, to.x};
  const std::array ys{from.y, from.y + corner, to.y - corner, to.y};
  // The middle part has no length and lies at the centre of the middle pixel, so that stretching
  // it does not blend in the corners beside it.
  const std::array<Span, 3> parts{
      {{0, cornerPixels}, {cornerPixels + 0.5f, 0}, {cornerPixels + 1, cornerPixels}}};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      const bool hollow = ring.Width > 0 && row == 1 && column == 1;
      if (hollow || piece.IsEmpty()) continue;
      painter.Draw(
          sprite.Part({parts[column].Start, parts[row].Start, parts[column].Length, parts[row].Length}),
          piece, color);
    }
  }
}

const Sprite& Shapes::SpriteOf(const Ring& ring) {
  if (const auto known = sprites.find(ring); known != sprites.end()) return known->second;

  // A width beyond the radius needs room too: radius 0 and width 3 give a bitmap of 7 by 7.
  const int corner = std::max(ring.Radius, ring.Width);
  Bitmap bitmap(2 * corner + 1, 2 * corner + 1);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Vec2 fromArc{std::abs(x - corner) - 0.5f - (corner - ring.Radius),
                         std::abs(y - corner) - 0.5f - (corner - ring.Radius)};
      const float distance =
          fromArc.x > 0 && fromArc.y > 0 ? fromArc.Length() : std::max(fromArc.x, fromArc.y);
      // On a straight side the outermost pixel has depth 1 and the next one 2. With width 1 and
      // softness 1 their alphas are 1 - 0 and 1 - 1, a line of exactly one pixel.
      const float depth = ring.Radius - distance + 0.5f;
      const float hole = ring.Width > 0 ? SmoothStep(depth - ring.Width) : 0;
      const float alpha = SmoothStep(depth / ring.Softness) - hole;
      bitmap.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))};
    }
  }
  return sprites.emplace(ring, graphics.Upload(bitmap)).first->second;
}

}  // namespace hexfront
