#include "platform/render/DrawList.h"

#include "base/Lists.h"

namespace hexfront {

void DrawList::Clear(Pixel newBackground) {
  background = newBackground;
  sources.clear();
  batches.clear();
  vertices.clear();
  indices.clear();
}

void DrawList::Add(std::span<const Vertex> corners, Texture* sheet, const Rect& clip) {
  if (batches.empty() || batches.back().Sheet != sheet || batches.back().Clip != clip) {
    batches.push_back({sheet, clip, Count(vertices), Count(indices)});
  }
  const int first = Count(vertices) - batches.back().FirstVertex;
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  const int end = first + Count(corners);
  for (int corner = first + 2; corner < end; ++corner) {
    indices.push_back(first);
    indices.push_back(corner - 1);
    indices.push_back(corner);
  }
  batches.back().IndexCount = Count(indices) - batches.back().FirstIndex;
}

}  // namespace hexfront
