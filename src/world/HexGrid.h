#pragma once

// The geometry of the map: pointy-top cells in rows, every odd row shifted right by half a cell, y pointing
// up.

#include <cmath>

#include "base/Vec2.h"

namespace hexfront {

inline constexpr float CellWidth = 0.5f;
inline constexpr float RowDistance = 0.36f;

struct Cell {
  int Column = 0;
  int Row = 0;
};

constexpr float RowShift(int row) {
  return static_cast<float>(row & 1) * CellWidth / 2;
}

constexpr Vec2 CellPosition(Cell cell) {
  return {static_cast<float>(cell.Column) * CellWidth + RowShift(cell.Row),
          static_cast<float>(cell.Row) * RowDistance};
}

// The cell whose centre is at that position.
inline Cell CellAt(Vec2 position) {
  const auto row = static_cast<int>(std::lround(position.y / RowDistance));
  return {static_cast<int>(std::lround((position.x - RowShift(row)) / CellWidth)), row};
}

}  // namespace hexfront
