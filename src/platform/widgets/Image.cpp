/*
 * Resolves a name to either an icon or a picture and draws it into the content area. SetPicture
 * sets at most one of the two, and PaintContent goes by which one is there. The layout sees a
 * fixed natural size, so a picture's own size matters only for its proportions.
 */
#include "platform/widgets/Image.h"

#include <fmt/format.h>

#include "platform/render/Graphics.h"
#include "platform/render/Painter.h"
#include "platform/widgets/Attributes.h"
#include "platform/widgets/Interface.h"
#include "platform/window/Application.h"

namespace hexfront {
namespace {

constexpr std::string_view IconPrefix = "icon:";
constexpr float NaturalSize = 24;

}  // namespace

Image::Image(Interface& interface, Attributes& attributes)
    : Widget(interface, attributes, Flow::Stack),
      fit(attributes.Choice("fit", Fit::Contain,
                            {{"contain", Fit::Contain}, {"cover", Fit::Cover}, {"stretch", Fit::Stretch}})) {
  SetPicture(attributes.Text("picture"));
}

void Image::SetPicture(std::string_view value) {
  if (value == name) return;
  Graphics& graphics = GetInterface().GetApplication().GetGraphics();
  const bool isIcon = value.starts_with(IconPrefix);
  icon = isIcon ? GetInterface().GetFonts().FindIcon(value.substr(IconPrefix.size())) : std::nullopt;
  picture = !isIcon && !value.empty() && graphics.HasPicture(value) ? &graphics.GetPicture(value) : nullptr;
  name = value;
  if (!name.empty() && !icon && !picture) Fail(fmt::format("cannot show the unknown picture \"{}\"", name));
}

Demand Image::MeasureContent(Axis /*axis*/) {
  return {NaturalSize, NaturalSize};
}

void Image::PaintContent(Painter& painter) {
  if (icon) {
    GetInterface().GetFonts().DrawIcon(painter, *icon, ContentArea(), GetColor());
  } else if (picture) {
    const Rect area = PictureArea();
    // Both corners are snapped and the size is taken between them, so images that share an edge
    // still share it after rounding.
    const Vec2 from = painter.Snap(area.Position());
    const Vec2 size = painter.Snap({area.Right(), area.Bottom()}) - from;
    if (fit == Fit::Cover) painter.PushClip(ContentArea());
    // Unlike an icon, a picture ignores the inherited colour and is tinted only by its own.
    painter.Draw(*picture, {from.x, from.y, size.x, size.y}, OwnColor().value_or(colors::White));
    if (fit == Fit::Cover) painter.PopClip();
  }
}

Rect Image::PictureArea() const {
  const Rect area = ContentArea();
  if (fit == Fit::Stretch) return area;
  const Vec2 size = picture->Size();
  // A 200 by 200 picture in an area of 100 by 50 has the scales 0.5 and 0.25: Contain draws it 50
  // by 50, Cover 100 by 100, which is why Cover needs the clip. Needs a picture to be set.
  const auto [smaller, larger] = std::minmax({area.width / size.x, area.height / size.y});
  return Rect::Around(area.Center(), size * (fit == Fit::Cover ? larger : smaller));
}

}  // namespace hexfront
