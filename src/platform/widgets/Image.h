#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/widgets/Widget.h"

namespace hexfront {

class Picture;

// A picture or an icon. SetColor tints it; an icon also takes the colour of its parent.
class Image : public Widget {
public:
  Image(Interface& interface, Attributes& attributes);

  // A picture such as "Flags/de", an icon such as "icon:factory", or "" for nothing. An unknown name throws.
  void SetPicture(std::string_view value);

protected:
  Demand MeasureContent(Axis axis) override;
  void PaintContent(Painter& painter) override;

private:
  enum class Fit { Contain, Cover, Stretch };

  Rect PictureArea() const;

  Fit fit;
  std::string name;
  const Picture* picture = nullptr;
  std::optional<unsigned> icon;
};

}  // namespace hexfront
