#include "ui/menus/AmountPicker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Numbers.h"

namespace hexfront {

AmountPicker::AmountPicker(Widget& view, int decimals, std::function<void()> changed)
    : field(view.Get<NumberField>("amount")),
      slider(view.Get<Slider>("slider")),
      decimals(decimals),
      changed(std::move(changed)) {
  field.Edited = [this] { Field_Edited(); };
  slider.Changed = [this] { Slider_Changed(); };
}

void AmountPicker::SetAmount(float value) {
  amount = limited ? std::min(value, range) : value;
  field.SetText(FixedText(amount, decimals));
  MoveKnob();
}

void AmountPicker::SetRange(float value) {
  range = value;
  slider.SetInteractable(range > 0);
  MoveKnob();
}

void AmountPicker::SetLimit(float value) {
  limited = true;
  SetRange(value);
}

// A fraction is left as it is typed, since rewriting it would get in the way of its next digit.
void AmountPicker::Field_Edited() {
  const std::optional<float> typed = ParseFloat(field.Text());
  amount = typed.value_or(0);
  if (typed && (decimals == 0 || (limited && amount > range))) SetAmount(amount);
  MoveKnob();
  changed();
}

// The slider picks whole units, and the whole range at its end.
void AmountPicker::Slider_Changed() {
  const float share = slider.Value();
  SetAmount(share < 1 ? std::min(std::round(share * range), range) : range);
  changed();
}

void AmountPicker::MoveKnob() {
  slider.SetValueSilently(range > 0 ? amount / range : 0);
}

}  // namespace hexfront
