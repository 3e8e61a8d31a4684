/*
 * Lays children out in lines of equally wide cells. The X axis must be arranged before Y is
 * measured or arranged: with a given cell width, ArrangeColumns is what sets the number of columns
 * by which LineHeights and ArrangeLines split the children.
 */
#include "platform/widgets/Grid.h"

#include "base/Lists.h"
#include "base/Numbers.h"
#include "platform/widgets/Attributes.h"

namespace hexfront {

Grid::Grid(Interface& interface, Attributes& attributes)
    : Widget(interface, attributes, Flow::Row),
      columns(TruncateToInt(attributes.Number("columns", 0))),
      cellWidth(attributes.FindNumber("cell-width")) {
  // An empty optional compares as less than 0, so exactly one of the two has to be positive.
  if ((columns > 0) == (cellWidth > 0)) Fail("needs either \"columns\" or \"cell-width\"");
}

Demand Grid::MeasureContent(Axis axis) {
  if (axis == Axis::X) return MeasureWidth();
  const float height = TotalHeight();
  return {height, height};
}

void Grid::ArrangeContent(Axis axis, Span content) {
  axis == Axis::X ? ArrangeColumns(content) : ArrangeLines(content);
}

Demand Grid::MeasureWidth() const {
  const auto widthOf = [&](int count, float cell) { return std::max(0.0f, count * (cell + Gap()) - Gap()); };
  if (cellWidth) return {widthOf(Count(ChildrenInLayout()), *cellWidth), *cellWidth};
  // A default BoxLayout is a stack, so this gives the widest child with its margins.
  const Demand widest = BoxLayout().Measure(Axis::X, ChildrenInLayout());
  return {widthOf(columns, widest.Natural), widthOf(columns, widest.Least)};
}

void Grid::ArrangeColumns(Span content) {
  // The extra gap makes up for the last cell, which has none after it: 170 wide with cells of 50
  // and a gap of 10 gives 180 / 60 = 3. At least one column is kept because the lines divide by
  // this number.
  if (cellWidth) columns = std::max(1, TruncateToInt((content.Length + Gap()) / (*cellWidth + Gap())));
  const float width = cellWidth.value_or((content.Length + Gap()) / columns - Gap());
  for (int i = 0; Widget * child : ChildrenInLayout()) {
    PlaceAlone(Axis::X, {content.Start + i++ % columns * (width + Gap()), width}, *child, Align::Stretch);
  }
}

void Grid::ArrangeLines(Span content) {
  const std::vector<float> heights = LineHeights();
  const float spare = std::max(0.0f, content.Length - TotalHeight());
  // Starts one gap early, so that the first line lands on the start of the content.
  Span line{content.Start - Gap()};
  for (int i = 0; Widget * child : ChildrenInLayout()) {
    if (i % columns == 0) line = {line.End() + Gap(), heights[i / columns] + spare / Count(heights)};
    PlaceAlone(Axis::Y, line, *child, Align::Stretch);
    ++i;
  }
}

std::vector<float> Grid::LineHeights() const {
  std::vector<float> heights;
  for (int i = 0; const Widget* child : ChildrenInLayout()) {
    if (i++ % columns == 0) heights.push_back(0);
    heights.back() = std::max(heights.back(), OuterDemand(Axis::Y, *child).Natural);
  }
  return heights;
}

float Grid::TotalHeight() const {
  float total = -Gap();
  for (const float height : LineHeights()) total += height + Gap();
  return std::max(0.0f, total);
}

}  // namespace hexfront
