#pragma once

#include <algorithm>

namespace hexfront {

// A value that runs back and forth between 0 and 1.
struct Pulse {
  void Advance(float distance) {
    Value = std::clamp(Value + (Rising ? distance : -distance), 0.0f, 1.0f);
    if (Value == 1) Rising = false;
    if (Value == 0) Rising = true;
  }

  float Value = 0;
  bool Rising = true;
};

}  // namespace hexfront
