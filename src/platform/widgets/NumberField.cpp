/*
 * Adds editing to a label: a tap gives it the focus, and keys and typed text change it. Edits pass
 * through Replace, which sets the label's text, moves the caret and then raises Edited. The caret
 * is stored as a distance from the end, and while everything is selected an edit replaces the
 * whole text.
 */
#include "platform/widgets/NumberField.h"

#include "base/Lists.h"
#include "platform/render/Painter.h"
#include "platform/widgets/Attributes.h"
#include "platform/widgets/Interface.h"

namespace hexfront {
namespace {

// Every whole number of this length fits an int.
constexpr int LongestText = 9;
constexpr float CaretWidth = 2;

}  // namespace

NumberField::NumberField(Interface& interface, Attributes& attributes)
    : Label(interface, attributes), whole(attributes.Bool("whole", false)) {}

bool NumberField::HasFocus() const {
  return GetInterface().Focus() == this;
}

void NumberField::EndEditing() {
  // Checked first, so that ending this field does not take the focus from another widget.
  if (HasFocus()) GetInterface().SetFocus(nullptr);
}

void NumberField::OnPointer(const PointerEvent& event) {
  if (event.Phase != PointerPhase::Released || !Bounds().Contains(event.Position)) return;
  // The first tap selects everything, and further taps on the focused field switch the selection
  // off and on.
  allSelected = !HasFocus() || !allSelected;
  caretFromEnd = 0;
  GetInterface().SetFocus(this);
}

void NumberField::OnKey(Key key) {
  const int caret = Caret();
  switch (key) {
    case Key::Backspace: Replace(std::max(caret - 1, 0), caret, ""); break;
    // At the end of the text the range reaches one too far, which std::string::replace cuts to
    // nothing.
    case Key::Delete: Replace(caret, caret + 1, ""); break;
    case Key::Left: MoveCaret(caret - 1); break;
    case Key::Right: MoveCaret(caret + 1); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(Count(Text())); break;
    case Key::Enter:
    case Key::Escape: EndEditing(); break;
    default: break;
  }
}

void NumberField::OnText(std::string_view typed) {
  // Selected text is about to go, so it counts neither toward the length nor as having a point.
  // Typing ",7" after "12.5" adds only the 7.
  const std::string kept = allSelected ? "" : Text();
  std::string accepted;
  for (const char character : typed) {
    if (Count(kept) + Count(accepted) >= LongestText) break;
    if (character >= '0' && character <= '9') accepted += character;
    // Many keyboards have a comma on their number pad.
    const bool isPoint = character == '.' || character == ',';
    if (isPoint && !whole && !Contains(kept + accepted, '.')) accepted += '.';
  }
  if (!accepted.empty()) Replace(Caret(), Caret(), accepted);
}

// A field keeps its size while it is typed into.
Demand NumberField::MeasureContent(Axis axis) {
  return axis == Axis::X ? Demand() : Label::MeasureContent(axis);
}

Plate NumberField::CurrentPlate() const {
  Plate look = Label::CurrentPlate();
  if (HasFocus()) look.Border = ThemeColor("accent");
  return look;
}

void NumberField::PaintContent(Painter& painter) {
  if (HasFocus()) {
    const Rect area = ContentArea();
    const float width = Block().OffsetOf(Count(Text()));
    const Rect line{area.x + (area.width - width) * Alignment(), area.Center().y - Block().Height() / 2,
                    width, Block().Height()};
    // Filled before the label paints, so that the text lies on top of the selection.
    if (allSelected) painter.Fill(line, ThemeColor("selected"));
    painter.Fill({line.x + Block().OffsetOf(Caret()), line.y, CaretWidth, line.height}, ThemeColor("accent"));
  }
  Label::PaintContent(painter);
}

int NumberField::Caret() const {
  // The program may have shortened the text: 3 from the end of "12" would lie before its start,
  // and counts as 0.
  return std::max(0, Count(Text()) - caretFromEnd);
}

void NumberField::MoveCaret(int position) {
  caretFromEnd = std::clamp(Count(Text()) - position, 0, Count(Text()));
  allSelected = false;
}

void NumberField::Replace(int begin, int end, std::string_view replacement) {
  std::string edited =
      allSelected ? std::string(replacement) : std::string(Text()).replace(begin, end - begin, replacement);
  // Worked out before MoveCaret clears the selection, and applied after SetText because MoveCaret
  // counts from the end of the new text. Typing 4 at caret 1 of "125" gives "1425" with the caret
  // at 2, also 2 from the end.
  const int caret = (allSelected ? 0 : begin) + Count(replacement);
  SetText(edited);
  MoveCaret(caret);
  Raise(Edited);
}

}  // namespace hexfront
