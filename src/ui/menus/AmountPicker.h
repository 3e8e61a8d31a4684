#pragma once

#include <functional>

#include "platform/widgets/Widgets.h"

namespace hexfront {

// An amount that is typed into a field or set with the slider beside it. The field shows it rounded, but an
// amount that the program sets stays exact, so that "everything" leaves no crumb.
class AmountPicker {
public:
  // The view holds an "amount" and a "slider". The handler runs after every change that the player makes.
  AmountPicker(Widget& view, int decimals, std::function<void()> changed);
  AmountPicker(const AmountPicker&) = delete;
  AmountPicker& operator=(const AmountPicker&) = delete;

  // 0 while the field holds no number.
  float Amount() const { return amount; }
  void SetAmount(float value);
  // What the end of the slider stands for. More than that can still be typed.
  void SetRange(float value);
  // A range that holds for the field too.
  void SetLimit(float value);
  void EndEditing() { field.EndEditing(); }

private:
  void Field_Edited();
  void Slider_Changed();
  void MoveKnob();

  NumberField& field;
  Slider& slider;
  int decimals;
  std::function<void()> changed;
  float amount = 0;
  float range = 0;
  bool limited = false;
};

}  // namespace hexfront
