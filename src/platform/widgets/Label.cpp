/*
 * Shows one string through a TextBlock that holds its font, size and wrapping. SetText feeds the
 * block, layout measures it and fits it to the width, and painting draws it in the content area.
 * The height of wrapped text follows from the fitted width, so the X axis has to be arranged
 * before Y is measured.
 */
#include "platform/widgets/Label.h"

#include "platform/widgets/Attributes.h"
#include "platform/widgets/Interface.h"

namespace hexfront {
namespace {

constexpr float SmallestFont = 14;
constexpr float RoundingTolerance = 0.5f;

TextBlock ReadBlock(Fonts& fonts, Attributes& attributes) {
  const FontWeight weight = attributes.Choice("weight", FontWeight::Regular,
                                              {{"regular", FontWeight::Regular},
                                               {"medium", FontWeight::Medium},
                                               {"semibold", FontWeight::SemiBold},
                                               {"bold", FontWeight::Bold}});
  // The fallback of 0 lies below the smallest font, so a label without a "font-size" fails here
  // too.
  const float size = attributes.Number("font-size", 0);
  if (size < SmallestFont) attributes.Fail("font-size", "is too small to read on a phone");
  return {fonts.Get(weight), size, attributes.Bool("wrap", false)};
}

}  // namespace

Label::Label(Interface& interface, Attributes& attributes)
    : Widget(interface, attributes, Flow::Stack),
      block(ReadBlock(interface.GetFonts(), attributes)),
      alignment(attributes.Choice("text-align", 0.0f, {{"left", 0.0f}, {"center", 0.5f}, {"right", 1.0f}})),
      mayShorten(attributes.Bool("ellipsis", false)) {
  SetText(attributes.Text("text"));
}

void Label::SetText(std::string_view value) {
  if (value == text) return;
  text = value;
  block.SetText(text);
}

bool Label::IsCutOff() const {
  // A cut that "ellipsis" permits does not count, but text taller than its area by more than the
  // tolerance does, even then.
  return (block.IsCut() && !mayShorten) || block.Height() > ContentArea().height + RoundingTolerance;
}

Demand Label::MeasureContent(Axis axis) {
  if (axis == Axis::Y) return {block.Height(), block.Height()};
  return {block.NaturalWidth(), block.Wraps() || mayShorten ? 0 : block.NaturalWidth()};
}

void Label::ArrangeContent(Axis axis, Span content) {
  if (axis == Axis::X) block.FitTo(content.Length);
}

void Label::PaintContent(Painter& painter) {
  block.Draw(painter, ContentArea(), alignment, GetColor());
}

}  // namespace hexfront
