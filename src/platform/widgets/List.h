#pragma once

#include <functional>
#include <vector>

#include "platform/widgets/ScrollArea.h"

namespace hexfront {

// A scrolling list of any length that pays only for the rows in sight. A few copies of its template are used
// over and over, so a row keeps no state: the binder sets everything in it that differs between entries.
class List : public ScrollArea {
public:
  using Binder = std::function<void(Widget& row, int index)>;

  List(Interface& interface, Attributes& attributes);

  // The binder runs before the next picture is drawn, and whenever a row comes into sight. The scroll
  // position is kept.
  void Show(int entries, Binder bind);
  // Binds the rows in sight again.
  void Refresh();
  int EntryCount() const { return count; }
  void ScrollTo(int index) { wanted = index; }
  // The row that shows the entry, if it is in sight.
  Widget* FindRow(int index) const;

protected:
  Demand MeasureContent(Axis axis) override;
  void ArrangeContent(Axis axis, Span content) override;

private:
  static constexpr int Unbound = -1;

  struct Slot {
    Widget* Row = nullptr;
    int Index = Unbound;
  };

  float TotalHeight() const;
  Rect CellOf(int index, float top) const;
  void ArrangeRows(Span viewport);

  float rowHeight;
  int columns;
  int count = 0;
  Binder binder;
  std::vector<Slot> slots;
  std::optional<int> wanted;
};

}  // namespace hexfront
