#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"

namespace hexfront {

class Atlas;
class Renderer;

// Where everything that can be drawn comes from: the game's pictures by name, and sprites of pixels that the
// program made itself. They all share a few large textures, so that a frame takes few draw calls.
class Graphics {
public:
  Graphics(Renderer& renderer, std::filesystem::path dataFolder);
  ~Graphics();

  // A picture's name is its path in the data folder without the extension, such as "Flags/de". An unknown
  // name throws Error.
  const Picture& GetPicture(std::string_view name);
  bool HasPicture(std::string_view name) const;

  // The pixels have plain alpha, not premultiplied. A sprite is never freed, so make each once and keep it.
  Sprite Upload(const Bitmap& bitmap);

  Renderer& GetRenderer() const { return renderer; }

private:
  std::filesystem::path FileOf(std::string_view name) const;

  Renderer& renderer;
  std::filesystem::path dataFolder;
  std::unique_ptr<Atlas> atlas;
  std::map<std::string, Picture, std::less<>> pictures;
};

}  // namespace hexfront
