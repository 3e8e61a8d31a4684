#pragma once

#include <memory>

#include "base/Color.h"
#include "base/Vec2.h"
#include "platform/render/Painter.h"

namespace hexfront {

class Graphics;
class Texture;

// A picture that the program paints, and that keeps its content from frame to frame. Showing it costs one
// rectangle, however much went into it.
class RenderTexture {
public:
  explicit RenderTexture(Graphics& graphics) : graphics(graphics) {}

  // Discards the content and returns the painter of the new one. The size is in canvas units.
  Painter Repaint(Vec2 size, float density, Color background);

private:
  friend class Painter;

  Graphics& graphics;
  std::shared_ptr<Texture> texture;  // Shared with the recorded frames that show it.
};

}  // namespace hexfront
