/*
 * Prepares a texture of the right size and returns a Painter that records what it will show. The
 * texture is reused until its size in pixels changes.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"

namespace hexfront {

Painter RenderTexture::Repaint(Vec2 size, float density, Color background) {
  // Even an empty size gets one pixel.
  const Vec2 pixels{std::max(1.0f, std::round(size.x * density)),
                    std::max(1.0f, std::round(size.y * density))};
  if (!texture || texture->Size() != pixels) {
    // A draw list that shows the old texture shares its ownership and keeps it alive.
    texture = std::make_shared<Texture>(graphics.GetRenderer(), Texture::Use::Painted,
                                        static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  }
  return {texture->BeginPainting(), size, density, background};
}

}  // namespace hexfront
