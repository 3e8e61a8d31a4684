#pragma once

#include <algorithm>

#include "platform/widgets/Widget.h"

namespace hexfront {

// A bar that is filled from the left, in the widget's colour.
class ProgressBar : public Widget {
public:
  ProgressBar(Interface& interface, Attributes& attributes);

  // From 0 to 1; anything else counts as the nearer end.
  void SetValue(float share) { value = share > 0 ? std::min(share, 1.0f) : 0; }

protected:
  void PaintContent(Painter& painter) override;

private:
  float value = 0;
};

}  // namespace hexfront
