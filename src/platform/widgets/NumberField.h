#pragma once

#include <functional>
#include <string_view>

#include "platform/widgets/Label.h"

namespace hexfront {

// A field to type a number from 0 up into. It takes digits and, unless it is for whole numbers, one decimal
// point. A tap selects its whole text, so that the first digit replaces it.
class NumberField : public Label {
public:
  NumberField(Interface& interface, Attributes& attributes);

  bool HasFocus() const;
  void EndEditing();

  bool IsControl() const override { return true; }
  void OnPointer(const PointerEvent& event) override;
  void OnKey(Key key);
  void OnText(std::string_view typed);

  // Raised by the player's typing only, so the handler may correct the text.
  std::function<void()> Edited;

protected:
  Demand MeasureContent(Axis axis) override;
  Plate CurrentPlate() const override;
  void PaintContent(Painter& painter) override;

private:
  int Caret() const;
  void MoveCaret(int position);
  void Replace(int begin, int end, std::string_view replacement);

  bool whole;
  bool allSelected = false;
  int caretFromEnd = 0;  // Counted from the end, so that it stays there when the program rewrites the text.
};

}  // namespace hexfront
