#pragma once

#include <string>
#include <string_view>

#include "platform/text/TextBlock.h"
#include "platform/widgets/Widget.h"

namespace hexfront {

// A text. It takes the colour of its parent unless it has its own.
class Label : public Widget {
public:
  Label(Interface& interface, Attributes& attributes);

  void SetText(std::string_view value);
  const std::string& Text() const { return text; }
  // Whether some of the text is missing although the layout did not allow for that.
  bool IsCutOff() const;

protected:
  Demand MeasureContent(Axis axis) override;
  void ArrangeContent(Axis axis, Span content) override;
  void PaintContent(Painter& painter) override;

  const TextBlock& Block() const { return block; }
  float Alignment() const { return alignment; }

private:
  std::string text;
  TextBlock block;
  float alignment;
  bool mayShorten;
};

}  // namespace hexfront
