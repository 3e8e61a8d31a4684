#pragma once

#include <map>
#include <optional>

#include "platform/input/InputListener.h"

namespace hexfront {

class Input;
class Interface;
class NumberField;
class Widget;

// Decides which widget an event is for. A press belongs to the control that it began on, until it turns into
// a drag inside a scroll area, or the control is hidden or covered.
class InputRouter final : public InputListener {
public:
  InputRouter(Interface& interface, Input& input);

  void OnPointer(const PointerEvent& event) override;
  void OnWheel(Vec2 position, float steps) override;
  void OnKey(Key key) override;
  void OnText(std::string_view text) override;
  bool Covers(Vec2 position) const override;

  // Once a frame, after the layout.
  void Update();

  NumberField* Focus() const { return focus; }
  void SetFocus(NumberField* field);
  const Widget* Hovered() const { return hovered; }

private:
  struct Press {
    Ref<Widget> Holder;
    Vec2 Start;
  };

  void Begin(const PointerEvent& event);
  void Continue(Press& press, const PointerEvent& event);
  void HandOverToScrolling(Press& press, const PointerEvent& event);
  Widget* ControlAt(Vec2 position) const;
  bool IsHeld(const Widget& control) const;
  bool IsReachable(const Widget& control) const;

  Interface& interface;
  Input& input;
  std::map<int, Press> presses;
  Ref<NumberField> focus;
  bool typing = false;
  std::optional<Vec2> mousePosition;
  Ref<Widget> hovered;
};

}  // namespace hexfront
