/*
 * Derives links, beaches and bodies of water from the positions and terrain of the provinces. The
 * links must come first, because both the beach test and the flooding walk along Neighbours.
 * CellGrid serves only the linking: it turns positions into a table, so that a neighbour is found
 * by its column and row.
 */
#include "world/generation/DerivedMapData.h"

#include <algorithm>
#include <vector>

#include "base/Lists.h"
#include "world/HexGrid.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// The single-cell provinces of a world, by their cells.
class CellGrid {
public:
  explicit CellGrid(const WorldController& world)
      : width(world.Width), height(world.Height), cells(static_cast<std::size_t>(width) * height) {
    for (Province* province : world.Provinces()) {
      const Cell cell = CellAt(province->Position);
      // Row by row: with a width of 10, column 3 of row 2 is slot 23. Cells without a province
      // stay null.
      if (province->ScaleLevel == 0 && Holds(cell)) cells[cell.Row * width + cell.Column] = province;
    }
  }

  Province* At(Cell cell) const { return Holds(cell) ? cells[cell.Row * width + cell.Column] : nullptr; }

  // The provinces on a straight line from that cell to the edge of the map.
  std::vector<Province*> Line(Cell cell, int columnStep, int rowStep) const {
    std::vector<Province*> line;
    for (; Holds(cell); cell = {cell.Column + columnStep, cell.Row + rowStep}) {
      // Empty cells are skipped, so the ends of the line are the outermost provinces and not
      // always the border cells.
      if (Province* province = At(cell)) line.push_back(province);
    }
    return line;
  }

private:
  bool Holds(Cell cell) const {
    return cell.Column >= 0 && cell.Column < width && cell.Row >= 0 && cell.Row < height;
  }

  int width;
  int height;
  std::vector<Province*> cells;
};

// Clockwise from the upper right. Paths and computer players break their ties by this order.
void LinkAdjacent(const CellGrid& grid, Cell cell) {
  Province* province = grid.At(cell);
  if (!province) return;
  const auto [column, row] = cell;
  // Odd rows lie half a cell further right. From column 4, the diagonal neighbours are in columns
  // 4 and 5 if the row is odd, and in 3 and 4 if it is even.
  const int right = column + row % 2;
  const int left = right - 1;
  for (const Cell adjacent : {Cell{right, row + 1}, Cell{column + 1, row}, Cell{right, row - 1},
                              Cell{left, row - 1}, Cell{column - 1, row}, Cell{left, row + 1}}) {
    if (Province* neighbour = grid.At(adjacent)) province->Neighbours.Add(neighbour);
  }
}

void LinkEnds(const std::vector<Province*>& line) {
  // A single province would otherwise become its own neighbour.
  if (line.size() < 2) return;
  line.front()->Neighbours.Add(line.back());
  line.back()->Neighbours.Add(line.front());
}

void DetectBeaches(const WorldController& world) {
  for (Province* province : world.Provinces()) {
    const bool touchesWater = std::ranges::any_of(province->Neighbours, &Province::IsWater);
    if (touchesWater && !province->IsWater()) province->SetAsBeach();
  }
}

// Floods the water, and marks the coasts without going beyond them.
void DetectOcean(Province& start, Ocean ocean) {
  std::vector<Province*> reached{&start};
  while (!reached.empty()) {
    Province& province = *reached.back();
    reached.pop_back();
    // The mark also tells which provinces were visited. One can be pushed several times from
    // different sides, but it is handled once, and so the loop ends.
    if (Contains(province.ConnectedOceans, ocean)) continue;
    province.ConnectedOceans.push_back(ocean);
    if (province.IsWater()) {
      reached.insert(reached.end(), province.Neighbours.begin(), province.Neighbours.end());
    }
  }
}

void DetectWholeWaters(WorldController& world) {
  for (Province* water : world.GetAllWaters_Internal()) {
    // Water that already has a mark belongs to an earlier flood. Land between two bodies of water
    // collects both marks.
    if (water->ConnectedOceans.empty()) DetectOcean(*water, Ocean{world.OceanCount++});
  }
}

}  // namespace

void DetectProvinceNeighbours(WorldController& world, bool worldEffect) {
  const CellGrid grid(world);
  for (int row = 0; row < world.Height; ++row) {
    // Each cell adds only its own side of a link; the other side follows when the loop reaches the
    // neighbour.
    for (int column = 0; column < world.Width; ++column) LinkAdjacent(grid, {column, row});
  }
  if (!worldEffect) return;
  for (int row = 0; row < world.Height; ++row) LinkEnds(grid.Line({0, row}, 1, 0));
  for (int column = 0; column < world.Width; ++column) LinkEnds(grid.Line({column, 0}, 0, 1));
}

void DetectCoastsAndWaters(WorldController& world) {
  DetectBeaches(world);
  // Fills the list that DetectWholeWaters goes through.
  world.SaveWaterProvinces();
  DetectWholeWaters(world);
}

}  // namespace hexfront
