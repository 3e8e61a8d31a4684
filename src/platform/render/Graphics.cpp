/*
 * Finds pictures by name and keeps them for its lifetime, and sends the program's own bitmaps to
 * the same atlas.
 */
#include "platform/render/Graphics.h"

#include "base/Error.h"
#include "base/Files.h"
#include "platform/render/Atlas.h"
#include "platform/render/Filters.h"

namespace hexfront {

Graphics::Graphics(Renderer& renderer, std::filesystem::path dataFolder)
    : renderer(renderer), dataFolder(std::move(dataFolder)), atlas(std::make_unique<Atlas>(renderer)) {}

Graphics::~Graphics() = default;

const Picture& Graphics::GetPicture(std::string_view name) {
  if (const auto known = pictures.find(name); known != pictures.end()) return known->second;
  if (!HasPicture(name)) throw Error("There is no picture \"{}\" in {}", name, dataFolder.string());
  // The map never moves its entries, so references handed out earlier stay valid. The file itself
  // is read only when the picture is first used.
  return pictures.try_emplace(std::string(name), FileOf(name), *atlas).first->second;
}

bool Graphics::HasPicture(std::string_view name) const {
  // With an error code, a file that cannot be examined counts as missing instead of throwing.
  std::error_code ignored;
  return pictures.contains(name) || std::filesystem::is_regular_file(FileOf(name), ignored);
}

Sprite Graphics::Upload(const Bitmap& bitmap) {
  return atlas->Add(Premultiplied(bitmap));
}

std::filesystem::path Graphics::FileOf(std::string_view name) const {
  return PathInside(dataFolder, std::string(name) + ".png");
}

}  // namespace hexfront
