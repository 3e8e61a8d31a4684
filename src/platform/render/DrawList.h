#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/Bitmap.h"
#include "base/Rect.h"

namespace hexfront {

class Texture;

struct Vertex {
  Vec2 Position;  // In pixels.
  Pixel Tint;     // Premultiplied by its alpha.
  Vec2 SheetPosition;

  friend bool operator==(const Vertex&, const Vertex&) = default;
};

// Its corners, in order around it.
using Quad = std::array<Vertex, 4>;

// Everything that goes into one frame or render texture, as triangles. Neighbours in the order of drawing
// that share a texture and a clip area form one batch, which is one draw call.
class DrawList {
public:
  struct Batch {
    Texture* Sheet = nullptr;
    Rect Clip;
    int FirstVertex = 0;  // The batch's indices count from here.
    int FirstIndex = 0;
    int IndexCount = 0;

    friend bool operator==(const Batch&, const Batch&) = default;
  };

  // A render texture that the list shows, and which of its paintings that is.
  struct Source {
    std::shared_ptr<Texture> Painted;
    int Revision = 0;

    friend bool operator==(const Source&, const Source&) = default;
  };

  void Clear(Pixel newBackground);
  // Without a sheet the quad is filled with its tint.
  void Add(const Quad& corners, Texture* sheet, const Rect& clip);
  void AddSource(Source source) { sources.push_back(std::move(source)); }

  Pixel Background() const { return background; }
  const std::vector<Source>& Sources() const { return sources; }
  const std::vector<Batch>& Batches() const { return batches; }
  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<int>& Indices() const { return indices; }

  friend bool operator==(const DrawList&, const DrawList&) = default;

private:
  Pixel background;
  std::vector<Source> sources;
  std::vector<Batch> batches;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace hexfront
