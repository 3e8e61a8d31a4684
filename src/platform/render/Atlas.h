#pragma once

#include <memory>
#include <vector>

#include "base/Bitmap.h"
#include "platform/render/Sprite.h"

namespace hexfront {

class Renderer;

// Packs bitmaps into large textures, side by side on shelves. Each gets a frame that repeats its outermost
// pixels, so that filtering never picks up a neighbour.
class Atlas {
public:
  explicit Atlas(Renderer& renderer);
  ~Atlas();

  // The pixels are premultiplied.
  Sprite Add(const Bitmap& bitmap);

private:
  struct Shelf {
    Texture* Sheet = nullptr;
    int Top = 0;
    int Height = 0;
    int UsedWidth = 0;
  };

  Shelf& ShelfFor(int width, int height);
  Texture& AddSheet(int width, int height);

  Renderer& renderer;
  std::vector<std::unique_ptr<Texture>> sheets;
  std::vector<Shelf> shelves;
};

}  // namespace hexfront
