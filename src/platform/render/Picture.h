#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "base/Bitmap.h"
#include "platform/render/Sprite.h"

namespace hexfront {

class Atlas;

// A picture file that can be drawn at any size. It is read when it is first needed, and it keeps a ladder of
// smaller copies, so that it neither shimmers nor blurs when it is drawn small.
class Picture {
public:
  Picture(std::filesystem::path file, Atlas& atlas) : file(std::move(file)), atlas(atlas) {}

  // In pixels.
  Vec2 Size() const;
  // The copy that looks best when the whole picture is drawn this many pixels wide.
  Sprite SpriteFor(float widthInPixels) const;

private:
  struct Copy {
    int Width = 0;
    int Height = 0;
    Sprite Uploaded;
  };

  void Load() const;

  std::filesystem::path file;
  Atlas& atlas;
  mutable std::optional<Bitmap> pixels;
  mutable std::vector<Copy> copies;  // The largest first.
};

}  // namespace hexfront
