#pragma once

#include <optional>
#include <vector>

#include "platform/widgets/Widget.h"

namespace hexfront {

// Cells of equal width, filled line by line. Either the number of columns is given and they share the width,
// or a cell's width is given and there are as many columns as fit. Spare height goes to the lines.
class Grid : public Widget {
public:
  Grid(Interface& interface, Attributes& attributes);

protected:
  Demand MeasureContent(Axis axis) override;
  void ArrangeContent(Axis axis, Span content) override;

private:
  Demand MeasureWidth() const;
  void ArrangeColumns(Span content);
  void ArrangeLines(Span content);
  std::vector<float> LineHeights() const;
  float TotalHeight() const;

  int columns;
  std::optional<float> cellWidth;
};

}  // namespace hexfront
