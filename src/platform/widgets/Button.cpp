/*
 * Builds a row with an optional icon and caption out of the button's own attributes, turns pointer
 * phases into clicks, and works out its look from its state. OnPointer keeps the pressed flag that
 * CurrentPlate reads, so the look follows the finger without being set anywhere.
 */
#include "platform/widgets/Button.h"

#include "platform/render/Painter.h"
#include "platform/widgets/Attributes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/WidgetFactory.h"

namespace hexfront {
namespace {

constexpr float PressedLight = 0.16f;
constexpr float HoverLight = 0.06f;
constexpr float DisabledOpacity = 0.4f;

// Lays a veil of white over the colour, which may itself be see-through.
Color Lightened(Color color, float veil) {
  // A veil of 0.16 over a colour with alpha 0.5 covers 0.16 + 0.5 * 0.84 = 0.58, and white makes
  // up 0.16 / 0.58 of the mix. The veil must be above 0, or a fully transparent colour would
  // divide by zero.
  const float alpha = veil + color.a * (1 - veil);
  return Lerp(color, colors::White, veil / alpha).WithAlpha(alpha);
}

}  // namespace

Button::Button(Interface& interface, Attributes& attributes)
    : Widget(interface, attributes, Flow::Row),
      selectedFill(attributes.FindColor("selected-fill")),
      selectedBorder(attributes.FindColor("selected-border")),
      disabledFill(attributes.FindColor("disabled-fill")),
      lightsUp(attributes.Bool("lights-up", true)) {
  iconPart =
      attributes.Delegate("image", {{"icon", "picture"}, {"icon-size", "size"}, {"icon-color", "color"}});
  captionPart = attributes.Delegate("label", {{"text", "text"},
                                              {"font-size", "font-size"},
                                              {"weight", "weight"},
                                              {"wrap", "wrap"},
                                              {"text-align", "text-align"}});
  // Only the presence of the attribute counts here. Without it the pointer stays null, and SetIcon
  // or SetText fails.
  if (iconPart.Find("picture")) icon = &Adopt(MakeWidget(interface, iconPart)).As<Image>();
  if (captionPart.Find("text")) caption = &Adopt(MakeWidget(interface, captionPart)).As<Label>();
}

void Button::SetIcon(std::string_view picture) {
  if (!icon) Fail("has no attribute \"icon\"");
  icon->SetPicture(picture);
}

void Button::MakeOrdinary() {
  SetFill(ThemeColor("raised"));
  SetBorder(ThemeColor("hairline"));
  SetColor(ThemeColor("text"));
}

void Button::MakePrimary() {
  SetFill(ThemeColor("accent"));
  SetBorder(colors::Transparent);
  SetColor(ThemeColor("backdrop"));
}

void Button::MakeDanger() {
  SetFill(ThemeColor("danger"));
  SetBorder(ThemeColor("danger-border"));
  SetColor(ThemeColor("bad"));
}

void Button::OnPointer(const PointerEvent& event) {
  const bool inside = interactable && Bounds().Contains(event.Position);
  const bool clicked = pressed && inside && event.Phase == PointerPhase::Released;
  // Leaving the bounds clears the press, and moving back in does not restore it; a cancelled press
  // ends without a click.
  pressed =
      inside && (event.Phase == PointerPhase::Pressed || (pressed && event.Phase == PointerPhase::Moved));
  // Comes last, so that the handler already finds the button released.
  if (clicked) OnClick();
}

Plate Button::CurrentPlate() const {
  Plate look = Widget::CurrentPlate();
  if (!interactable) look.Fill = disabledFill.value_or(look.Fill);
  // Runs after the disabled fill, so a button that is both selected and disabled shows the
  // selected fill, dimmed below.
  if (selected) {
    look.Fill = selectedFill.value_or(look.Fill);
    look.Border = selectedBorder.value_or(look.Border);
  }
  if (!interactable) {
    look.Fill.a *= DisabledOpacity;
    look.Border.a *= DisabledOpacity;
  } else if (lightsUp && (pressed || GetInterface().IsHovered(*this))) {
    look.Fill = Lightened(look.Fill, pressed ? PressedLight : HoverLight);
  }
  return look;
}

void Button::PaintContent(Painter& painter) {
  if (!interactable) painter.SetOpacity(painter.Opacity() * DisabledOpacity);
  Widget::PaintContent(painter);
}

// A disabled button drops its own colour for the theme's text colour, so a primary one no longer
// shows its "backdrop" caption.
Color Button::GetColor() const {
  return interactable ? Widget::GetColor() : ThemeColor("text");
}

Label& Button::Caption() const {
  if (!caption) Fail("has no attribute \"text\"");
  return *caption;
}

}  // namespace hexfront
