#pragma once

#include <algorithm>

namespace hexfront {

// The opacity of a warning icon. It starts full, and fades out and in again over a second each.
class Pulse {
public:
  float Value() const { return colorT; }

  void Advance(float seconds) {
    colorT = std::clamp(colorT + seconds * colorF, 0.0f, 1.0f);
    if (colorT == 0 || colorT == 1) colorF = -colorF;
  }

private:
  float colorT = 1;
  float colorF = 1;
};

}  // namespace hexfront
