/*
 * Adds an on and off state, kept as the button's selection, and lets toggles of one group switch
 * each other off. Taps go through SetOn, which settles both toggles before it raises any handler;
 * SetOnSilently does the same without handlers.
 */
#include "platform/widgets/Toggle.h"

#include "platform/render/Painter.h"
#include "platform/widgets/Attributes.h"
#include "platform/widgets/Interface.h"

namespace hexfront {
namespace {

constexpr float BoxSize = 26;
constexpr float BoxRadius = 6;
constexpr float MarkInset = 3;
constexpr float DotInset = 8;

}  // namespace

Toggle::Toggle(Interface& interface, Attributes& attributes)
    : Button(interface, attributes), group(attributes.Text("group")), hasBox(attributes.Bool("box", true)) {
  // Set directly, because MakeWidget's caller adopts a toggle only after it is made, and there are
  // no rivals to search yet.
  SetSelected(attributes.Bool("on", false));
}

void Toggle::SetOn(bool value) {
  if (value == IsOn()) return;
  const Ref<Toggle> self = this;
  // Looked up before the change, since afterwards the rival is off and would not be found.
  Toggle* rival = value ? RivalThatIsOn() : nullptr;
  SetOnSilently(value);
  if (rival) Raise(rival->Changed);
  // The rival's handler may have destroyed this toggle.
  if (self) Raise(Changed);
}

void Toggle::SetOnSilently(bool value) {
  if (Toggle* rival = value ? RivalThatIsOn() : nullptr) rival->SetSelected(false);
  SetSelected(value);
}

void Toggle::OnClick() {
  // In a group, a tap on the toggle that is on asks for on again and changes nothing. Without a
  // group it flips.
  SetOn(!IsOn() || !group.empty());
}

void Toggle::PaintContent(Painter& painter) {
  Button::PaintContent(painter);
  if (hasBox) PaintBox(painter);
}

Toggle* Toggle::RivalThatIsOn() {
  if (group.empty()) return nullptr;
  for (Widget* member : ScopeMembers()) {
    auto* other = dynamic_cast<Toggle*>(member);
    if (other && other != this && other->group == group && other->IsOn()) return other;
  }
  return nullptr;
}

// The box stands in the middle of the left padding.
void Toggle::PaintBox(Painter& painter) {
  const Rect box =
      Rect::Around({Bounds().x + Padding().X.Before / 2, Bounds().Center().y}, {BoxSize, BoxSize});
  // Shapes cuts a radius of 26 to half the box, which makes it round.
  const float radius = group.empty() ? BoxRadius : BoxSize;
  Shapes& shapes = GetInterface().GetShapes();
  shapes.Fill(painter, box, radius, ThemeColor(IsOn() && IsInteractable() ? "selected" : "backdrop"));
  if (!IsOn()) {
    shapes.Outline(painter, box, radius, 1, ThemeColor("faint"));
  } else if (!group.empty()) {
    shapes.Fill(painter, box.Grown(-DotInset), radius, ThemeColor("text"));
  } else if (Fonts& fonts = GetInterface().GetFonts(); const auto mark = fonts.FindIcon("check")) {
    fonts.DrawIcon(painter, *mark, box.Grown(-MarkInset), ThemeColor("text"));
  }
}

}  // namespace hexfront
