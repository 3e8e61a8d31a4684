#pragma once

#include <functional>

#include "platform/widgets/Widget.h"

namespace hexfront {

// A knob on a track. A tap or a drag anywhere on it moves the knob to the finger.
class Slider : public Widget {
public:
  Slider(Interface& interface, Attributes& attributes);

  // Between the layout's "min" and "max". A value beyond them stops there; like the player's own move, a real
  // change raises Changed.
  float Value() const { return value; }
  void SetValue(float wanted);
  void SetValueSilently(float wanted);

  void SetInteractable(bool enabled) { interactable = enabled; }

  // Where the knob stands for a value.
  Vec2 KnobPosition(float at) const;

  bool IsControl() const override { return true; }
  void OnPointer(const PointerEvent& event) override;

  std::function<void()> Changed;

protected:
  void PaintContent(Painter& painter) override;

private:
  float min;
  float max;
  float value;
  bool interactable = true;
  bool held = false;
};

}  // namespace hexfront
