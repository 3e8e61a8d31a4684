/*
 * Keeps a number field and a slider on the same amount. Input in either updates the other and runs
 * the handler, while SetAmount and SetRange do not run it.
 */
#include "ui/menus/market/AmountPicker.h"

#include <cmath>
#include <utility>

#include "base/Numbers.h"

namespace hexfront {

AmountPicker::AmountPicker(Widget& view, std::function<void()> changed)
    : field(view.Get<NumberField>("amount")),
      slider(view.Get<Slider>("amount-slider")),
      changed(std::move(changed)) {
  field.Edited = [this] { Field_Edited(); };
  slider.Changed = [this] { Slider_Changed(); };
}

void AmountPicker::SetAmount(float value) {
  amount = value;
  field.SetText(FixedText(amount, 2));
  MoveKnob();
}

void AmountPicker::SetRange(float value) {
  range = value;
  slider.SetInteractable(range > 0);
  MoveKnob();
}

void AmountPicker::Field_Edited() {
  // Unreadable text counts as 0. A typed amount may exceed the range.
  amount = ParseFloat(field.Text()).value_or(0);
  MoveKnob();
  changed();
}

// The slider picks whole units, and the whole range at its end.
void AmountPicker::Slider_Changed() {
  const float share = slider.Value();
  // With a range of 10.6, a share of 0.995 rounds to 11 and is cut to 10.6.
  amount = share < 1 ? std::min(std::round(share * range), range) : range;
  field.SetText(FixedText(amount, 2));
  changed();
}

void AmountPicker::MoveKnob() {
  slider.SetValueSilently(range > 0 ? amount / range : 0);
}

}  // namespace hexfront
