/*
 * Lays out a long list with only as many row widgets as fit in sight. Show and Refresh merely mark
 * the slots as unbound; the next layout on the Y axis picks the visible entries, gives each a slot
 * and calls the binder where the slot held another entry.
 */
#include "platform/widgets/List.h"

#include <cmath>

#include "base/Lists.h"
#include "base/Numbers.h"
#include "platform/widgets/Attributes.h"

namespace hexfront {

List::List(Interface& interface, Attributes& attributes)
    : ScrollArea(interface, attributes),
      rowHeight(attributes.Number("row-height", 0)),
      columns(TruncateToInt(attributes.Number("columns", 1))) {
  if (rowHeight < 1 || columns < 1 || Direction() != Axis::Y)
    Fail("needs a \"row-height\", and runs downward");
}

void List::Show(int entries, Binder bind) {
  count = entries;
  binder = std::move(bind);
  Refresh();
}

void List::Refresh() {
  for (Slot& slot : slots) slot.Index = Unbound;
}

Widget* List::FindRow(int index) const {
  for (const Slot& slot : slots) {
    // A hidden slot remembers its last entry, so the index alone does not prove that the row is in
    // sight.
    if (slot.Index == index && slot.Row->IsActive()) return slot.Row;
  }
  return nullptr;
}

Demand List::MeasureContent(Axis axis) {
  return axis == Axis::Y ? DemandFor(TotalHeight()) : Demand();
}

void List::ArrangeContent(Axis axis, Span content) {
  if (axis == Axis::X) return;
  if (const auto index = std::exchange(wanted, std::nullopt)) {
    // This comes before ArrangeRows, which limits the new position to the content and places the
    // rows by it.
    ScrollIntoView(CellOf(*index, content.Start - Position()));
  }
  ArrangeRows(content);
}

float List::TotalHeight() const {
  // Rounds up: 10 entries in 3 columns take 4 lines. No entries give no lines, and the maximum
  // then absorbs the negative gap.
  const int lines = (count + columns - 1) / columns;
  return std::max(0.0f, lines * (rowHeight + Gap()) - Gap());
}

Rect List::CellOf(int index, float top) const {
  const Rect area = ContentArea();
  const float step = (area.width + Gap()) / columns;
  const int line = index / columns;
  return {area.x + index % columns * step, top + line * (rowHeight + Gap()), step - Gap(), rowHeight};
}

// An entry keeps its slot for as long as it is in sight, so scrolling binds only the rows that come in.
void List::ArrangeRows(Span viewport) {
  const float top = Scrolled(viewport, TotalHeight()).Start;
  const float step = rowHeight + Gap();
  const int first = TruncateToInt(std::max(0.0f, Bounds().y - top) / step) * columns;
  const int end = std::min(count, TruncateToInt(std::ceil((Bounds().Bottom() - top) / step)) * columns);

  while (Count(slots) < end - first) slots.push_back({&AddItem()});
  for (const Slot& slot : slots) slot.Row->SetActive(false);
  for (int index = first; index < end; ++index) {
    // At most as many neighbouring entries as there are slots are shown, so no two share one. With
    // 18 slots entry 20 uses slot 2; if slots are added it may move, and is then bound again.
    Slot& slot = slots[index % Count(slots)];
    slot.Row->SetActive(true);
    if (std::exchange(slot.Index, index) != index) binder(*slot.Row, index);
    slot.Row->LayOut(CellOf(index, top));
  }
}

}  // namespace hexfront
