#pragma once

#include "base/Rect.h"

namespace hexfront {

class Texture;

// A rectangle of pixels that is ready to be drawn. It is a small handle, valid as long as the Graphics that
// made it.
struct Sprite {
  Texture* Sheet = nullptr;
  Rect Area;  // In the sheet's pixels.

  Vec2 Size() const { return Area.Size(); }
  // A piece of the sprite, given in its own pixels. One without width or height stretches a single line.
  Sprite Part(const Rect& part) const { return {Sheet, part.Moved(Area.Position())}; }
};

}  // namespace hexfront
