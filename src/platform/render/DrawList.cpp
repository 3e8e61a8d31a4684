/*
 * Collects quads as triangles and extends the last batch for as long as sheet and clip stay the
 * same, so the drawing order is kept.
 */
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

void DrawList::Add(const Quad& corners, Texture* sheet, const Rect& clip) {
  if (batches.empty() || batches.back().Sheet != sheet || batches.back().Clip != clip) {
    batches.push_back({sheet, clip, Count(vertices), Count(indices)});
  }
  // Indices count from the batch's first vertex: its third quad adds 8, 9, 10, 8, 10, 11.
  const int first = Count(vertices) - batches.back().FirstVertex;
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  batches.back().IndexCount = Count(indices) - batches.back().FirstIndex;
}

}  // namespace hexfront
