#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Rect.h"
#include "platform/render/Sprite.h"

namespace hexfront {

class DrawList;
class Picture;
class RenderTexture;
struct Pixel;

// Draws tinted shapes on the screen or into a render texture, in canvas units with y growing downward. It
// only records them, in batches. A frame that comes out the same as the one before is not rasterised, so
// nobody has to announce a change: draw everything, every frame.
class Painter {
public:
  // Starts the list anew.
  Painter(DrawList& list, Vec2 size, float density, Color background);

  // Pixels per canvas unit.
  float Density() const { return density; }
  // The nearest corner between pixels. A sprite drawn from there at its own size stays crisp.
  Vec2 Snap(Vec2 point) const;

  // Its edges are not smoothed.
  void Fill(const Rect& area, Color color);

  // All of these stretch to the area. A negative width mirrors.
  void Draw(const Sprite& sprite, const Rect& area, Color tint = colors::White);
  void Draw(const Picture& picture, const Rect& area, Color tint = colors::White);
  void Draw(const RenderTexture& texture, const Rect& area);
  // Turned about the area's centre until the picture's top points along `up`, a unit vector.
  void DrawTurned(const Picture& picture, const Rect& area, Vec2 up, Color tint);
  // Adds light in place of covering what lies beneath.
  void DrawGlow(const Picture& picture, const Rect& area, Color tint);

  // A clip area narrows the one before it, until it is popped.
  void PushClip(const Rect& area);
  void PopClip();
  const Rect& Clip() const { return clips.back(); }

  // Multiplies the alpha of everything drawn from now on.
  void SetOpacity(float value) { opacity = value; }
  float Opacity() const { return opacity; }

private:
  Sprite SpriteFor(const Picture& picture, const Rect& area) const;
  Pixel Premultiplied(Color color) const;
  void AddQuad(const Sprite& sprite, const Rect& area, Vec2 up, Pixel tint);
  void UpdateClipInPixels();

  DrawList& list;
  float density;
  float opacity = 1;
  std::vector<Rect> clips;
  Rect clipInPixels;
};

}  // namespace hexfront
