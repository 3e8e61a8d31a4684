#pragma once

#include <map>

#include "base/Color.h"
#include "platform/render/Sprite.h"

namespace hexfront {

class Attributes;
class Graphics;
class Painter;

// The ground that a widget stands on.
struct Plate {
  static Plate Read(Attributes& attributes);

  Color Fill = colors::Transparent;
  Color Border = colors::Transparent;
  float BorderWidth = 1;
  float Radius = 0;
  bool Shadow = false;
};

// Rounded rectangles with smooth corners and edges that lie on whole pixels. Each is stretched from a small
// round sprite, made for the display's density.
class Shapes {
public:
  explicit Shapes(Graphics& graphics) : graphics(graphics) {}

  // A radius of half the shorter side or more gives a pill or a disc.
  void Fill(Painter& painter, const Rect& area, float radius, Color color);
  void Outline(Painter& painter, const Rect& area, float radius, float width, Color color);
  void DrawShadow(Painter& painter, const Rect& area, float radius);

private:
  // In pixels. A ring without width is a disc; the softness is how far its edge fades out.
  struct Ring {
    int Radius = 0;
    int Width = 0;
    int Softness = 1;

    friend auto operator<=>(const Ring&, const Ring&) = default;
  };

  void Stretch(Painter& painter, const Rect& area, Ring ring, Color color);
  const Sprite& SpriteOf(const Ring& ring);

  Graphics& graphics;
  std::map<Ring, Sprite> sprites;
};

}  // namespace hexfront
