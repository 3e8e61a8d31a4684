/*
 * Sends pointer, wheel and keyboard events to the widgets they are for. Begin records which
 * control a press belongs to, Continue passes that pointer's later events to the same control, and
 * HandOverToScrolling may move the press to a scroll area. Update then drops a focus that can no
 * longer be reached and finds the hovered control.
 */
#include "platform/widgets/InputRouter.h"

#include "platform/input/Input.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/NumberField.h"
#include "platform/widgets/ScrollArea.h"
#include "platform/widgets/Slider.h"

namespace hexfront {
namespace {

// A finger that has moved further than this drags.
constexpr float TapSlop = 10;

// The nearest scroll area around the widget, or the widget itself, that passes the test.
template <typename Test>
ScrollArea* FindScrollArea(Widget* widget, const Test& test) {
  for (; widget; widget = widget->ParentWidget()) {
    auto* area = dynamic_cast<ScrollArea*>(widget);
    if (area && test(*area)) return area;
  }
  return nullptr;
}

}  // namespace

InputRouter::InputRouter(Interface& interface, Input& input) : interface(interface), input(input) {
  input.SetListener(this);
}

void InputRouter::OnPointer(const PointerEvent& event) {
  // An event from a finger forgets the mouse, so nothing is hovered until the mouse reports again.
  mousePosition = event.Id == PointerEvent::MouseId ? std::optional(event.Position) : std::nullopt;
  if (event.Phase == PointerPhase::Pressed) {
    // Begin may turn a press down without an entry; the later events of that pointer then find
    // nothing and are dropped.
    Begin(event);
  } else if (const auto press = presses.find(event.Id); press != presses.end()) {
    Continue(press->second, event);
    if (event.Phase != PointerPhase::Moved) presses.erase(event.Id);
  }
}

void InputRouter::OnWheel(Vec2 position, float steps) {
  const auto canScroll = [](const ScrollArea& area) { return area.CanScroll(); };
  if (ScrollArea* area = FindScrollArea(interface.HitTest(position), canScroll)) area->OnWheel(steps);
}

void InputRouter::OnKey(Key key) {
  if (focus) focus->OnKey(key);
}

void InputRouter::OnText(std::string_view text) {
  if (focus) focus->OnText(text);
}

bool InputRouter::Covers(Vec2 position) const {
  return interface.HitTest(position) != nullptr;
}

void InputRouter::Update() {
  // SetFocus changes both together, so typing without a focus means that the field has gone by
  // itself; text input still has to be stopped.
  if (typing && (!focus || !IsReachable(*focus))) SetFocus(nullptr);
  hovered = mousePosition && presses.empty() ? ControlAt(*mousePosition) : nullptr;
}

void InputRouter::SetFocus(NumberField* field) {
  focus = field;
  if (field) {
    input.StartTextInput(field->Bounds());
  } else if (typing) {
    input.StopTextInput();
  }
  typing = field != nullptr;
}

void InputRouter::Begin(const PointerEvent& event) {
  // Earlier events may have changed widgets since the last layout, and the hit test needs current
  // bounds.
  interface.UpdateLayout();
  Widget* control = ControlAt(event.Position);
  // A finger that stops a gliding list does not mean the row that happens to be under it.
  if (ScrollArea* gliding =
          FindScrollArea(control, [](const ScrollArea& area) { return area.IsGliding(); })) {
    control = gliding;
  }
  if (control != focus) SetFocus(nullptr);
  // A control follows one pointer at a time; a second finger on it is ignored.
  if (!control || IsHeld(*control)) return;

  presses[event.Id] = {control, event.Position};
  control->OnPointer(event);
}

void InputRouter::Continue(Press& press, const PointerEvent& event) {
  // Checked before a release too, so a button that a modal widget has covered in the meantime gets
  // a cancel and no click. The entry stays without a holder until the pointer is lifted.
  if (press.Holder && !IsReachable(*press.Holder)) {
    std::exchange(press.Holder, nullptr)->OnPointer({PointerPhase::Cancelled, event.Id, event.Position});
  }
  if (press.Holder && Distance(press.Start, event.Position) > TapSlop) HandOverToScrolling(press, event);
  if (press.Holder) press.Holder->OnPointer(event);
}

// Inside a scroll area a drag is never a tap, even while there is nothing to scroll. Sliders are made for
// dragging and keep their finger.
void InputRouter::HandOverToScrolling(Press& press, const PointerEvent& event) {
  Widget* holder = press.Holder;
  if (dynamic_cast<Slider*>(holder) || dynamic_cast<ScrollArea*>(holder)) return;
  if (!FindScrollArea(holder, [](const ScrollArea&) { return true; })) return;

  // The old holder is cancelled before the scroll area takes over. If no area can take the drag,
  // the press stays without a holder and the rest of it reaches nobody.
  holder->OnPointer({PointerPhase::Cancelled, event.Id, event.Position});
  press.Holder =
      FindScrollArea(holder, [&](const ScrollArea& area) { return area.CanScroll() && !IsHeld(area); });
  // The area gets the press at its first position and then, from Continue, the current event. A
  // finger that went from 100 to 112 thus scrolls by the full 12, slop included.
  if (press.Holder) press.Holder->OnPointer({PointerPhase::Pressed, event.Id, press.Start});
}

Widget* InputRouter::ControlAt(Vec2 position) const {
  Widget* widget = interface.HitTest(position);
  while (widget && !widget->IsControl()) widget = widget->ParentWidget();
  return widget;
}

bool InputRouter::IsHeld(const Widget& control) const {
  return std::any_of(presses.begin(), presses.end(),
                     [&](const auto& entry) { return entry.second.Holder == &control; });
}

// Shown, and with no modal widget drawn after it.
bool InputRouter::IsReachable(const Widget& control) const {
  const std::vector<Widget*> order = interface.ShownTree();
  // The search for a modal widget starts at the control, so one that comes earlier in the order,
  // such as the dialog around the control, does not block it.
  const auto place = std::find(order.begin(), order.end(), &control);
  return place != order.end() &&
         std::none_of(place, order.end(), [](const Widget* later) { return later->IsModal(); });
}

}  // namespace hexfront
