/*
 * Finds the cell edges to be drawn as lines, each placed relative to its province's position. Both
 * functions go through the province's cells, pick the steps that lead across an edge of interest,
 * and let EdgeOf turn cell and step into a segment.
 */
#include "mapview/ground/Borders.h"

#include <algorithm>

#include "mapview/Geometry.h"
#include "world/HexGrid.h"
#include "world/Nation.h"
#include "world/Province.h"

namespace hexfront {
namespace {

// Each lies a hair inside its own cell, so the two sides of a border lie next to each other.
constexpr float UprightOffset = 0.246f;
constexpr Vec2 SlantedOffset{0.124f, 0.176f};
constexpr float SlantedDegrees = 63;
constexpr float SlantedLength = 1.15f;
constexpr float CoastShade = 0.66f;

constexpr Vec2 StepsToNeighbours[] = {
    {CellWidth, 0},  {CellWidth / 2, RowDistance},   {-CellWidth / 2, RowDistance},
    {-CellWidth, 0}, {-CellWidth / 2, -RowDistance}, {CellWidth / 2, -RowDistance}};

// The edge that a cell shares with the cell one step away.
BorderSegment EdgeOf(Vec2 cell, Vec2 step) {
  const float side = step.x > 0 ? 1.0f : -1.0f;
  // A step within the same row has no height to speak of, and its shared edge is upright.
  if (std::abs(step.y) < RowDistance / 2) return {cell + Vec2{side * UprightOffset, 0}, Up};
  const float level = step.y > 0 ? 1.0f : -1.0f;
  // Opposite edges are parallel: up-right and down-left both turn by +63 degrees, the other two by
  // -63.
  return {cell + Vec2{side * SlantedOffset.x, level * SlantedOffset.y},
          TurnedUp(side * level * SlantedDegrees), SlantedLength};
}

Color CoastColor(const Province& land) {
  return (land.OwnedBy()->NationColor * CoastShade).WithAlpha(1);
}

}  // namespace

std::vector<BorderSegment> GetBorderPositions(const Province& province) {
  std::vector<BorderSegment> segments;
  // Water yields nothing, so a coast is drawn from its land side alone.
  if (province.IsWater()) return segments;
  for (const Province* neighbour : province.Neighbours) {
    if (neighbour->OwnedBy() == province.OwnedBy()) continue;
    for (const Vec2 cell : CellOffsets(province)) {
      for (const Vec2 foreignCell : CellOffsets(*neighbour)) {
        const Vec2 step = neighbour->Position + foreignCell - province.Position - cell;
        // Provinces may cover several cells, and just the pairs that touch share an edge.
        if (!AreWithin(step, {}, CellWidth)) continue;
        BorderSegment& segment = segments.emplace_back(EdgeOf(cell, step));
        // The owner is tested here because CoastColor dereferences it.
        segment.IsCoast = neighbour->IsWater() && province.OwnedBy();
        segment.Tint = segment.IsCoast ? CoastColor(province) : colors::Black;
      }
    }
  }
  return segments;
}

std::vector<BorderSegment> GetOutline(const Province& province) {
  std::vector<BorderSegment> segments;
  for (const Vec2 cell : CellOffsets(province)) {
    for (const Vec2 step : StepsToNeighbours) {
      // Three cells that all touch one another have 18 sides; the 6 inner ones are skipped, which
      // leaves 12.
      if (!Covers(province, province.Position + cell + step)) segments.push_back(EdgeOf(cell, step));
    }
  }
  return segments;
}

}  // namespace hexfront
