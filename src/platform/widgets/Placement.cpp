/*
 * Reads from a widget's attributes how it wants to be sized, spaced and anchored in its parent.
 * Placement::Read gathers the parts, using one reader for the sizes of both axes and another for
 * insets. Values that cannot be understood are reported through Attributes::Fail under the name of
 * the attribute.
 */
#include "platform/widgets/Placement.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/widgets/Attributes.h"

namespace hexfront {
namespace {

SizeRule ReadSizeRule(Attributes& attributes, const char* length, const char* min, const char* max) {
  SizeRule rule;
  // "size" serves both axes, and a plain number in "width" or "height" then replaces it for its
  // own axis.
  rule.Fixed = attributes.FindNumber("size");
  if (const std::string text = attributes.Text(length); text.ends_with('%')) {
    const auto percent = ParseFloat(std::string_view(text).substr(0, text.size() - 1));
    if (!percent) attributes.Fail(length, "must be a number or a percentage");
    // "50%" becomes a share of 0.5.
    rule.ShareOfParent = *percent / 100;
  } else if (!text.empty()) {
    rule.Fixed = attributes.FindNumber(length);
  }
  rule.Min = attributes.Number(min, rule.Min);
  rule.Max = attributes.Number(max, rule.Max);
  return rule;
}

PerAxis<std::optional<Align>> ReadAnchor(Attributes& attributes) {
  const std::string text = attributes.Text("anchor");
  // Unset on both axes means not anchored at all, which differs from being anchored in the centre.
  if (text.empty()) return {};

  // An axis that no word mentions stays centred, so "left" alone means left and halfway down. Of
  // two words for one axis the later wins.
  PerAxis<std::optional<Align>> anchor{Align::Center, Align::Center};
  for (const std::string_view word : Split(text, ' ')) {
    if (word == "left")
      anchor.X = Align::Start;
    else if (word == "right")
      anchor.X = Align::End;
    else if (word == "wide")
      anchor.X = Align::Stretch;
    else if (word == "top")
      anchor.Y = Align::Start;
    else if (word == "bottom")
      anchor.Y = Align::End;
    else if (word == "tall")
      anchor.Y = Align::Stretch;
    else if (word != "center")
      attributes.Fail("anchor", "knows left, right, wide, top, bottom, tall and center");
  }
  return anchor;
}

}  // namespace

Placement Placement::Read(Attributes& attributes) {
  // Offset is not read from the attributes and starts at zero.
  return {.Size = {ReadSizeRule(attributes, "width", "min-width", "max-width"),
                   ReadSizeRule(attributes, "height", "min-height", "max-height")},
          .Margin = ReadInsets(attributes, "margin"),
          .Anchor = ReadAnchor(attributes),
          .Grow = attributes.Number("grow", 0),
          .Overlay = attributes.Bool("overlay", false)};
}

PerAxis<Inset> ReadInsets(Attributes& attributes, const char* name) {
  const std::string text = attributes.Text(name, "0");
  std::vector<float> sides;
  for (const std::string_view word : Split(text, ' ')) {
    const auto side = ParseFloat(word);
    if (!side || *side < 0) attributes.Fail(name, "must hold numbers from 0 up");
    sides.push_back(*side);
  }
  if (sides.size() == 3 || sides.size() > 4) attributes.Fail(name, "must hold one, two or four numbers");
  // Counts clockwise from the top and wraps around: with "10 20" the left side, 3, takes entry 1
  // and gets 20, while the bottom, 2, takes entry 0 and gets 10. Three numbers would give the left
  // side the top's value, so they are refused.
  const auto side = [&](std::size_t clockwise) { return sides[clockwise % sides.size()]; };
  return {.X = {side(3), side(1)}, .Y = {side(0), side(2)}};
}

}  // namespace hexfront
