#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/widgets/Widget.h"

namespace hexfront {

class Picture;
class RenderTexture;

// A picture, an icon or a render texture. SetColor tints it; an icon also takes the colour of its parent.
class Image : public Widget {
public:
  Image(Interface& interface, Attributes& attributes);

  // A picture such as "Flags/de", an icon such as "icon:factory", or "" for nothing. An unknown name throws.
  void SetPicture(std::string_view value);
  const std::string& PictureName() const { return name; }
  // Shown in place of the picture. It must outlive the image, or be taken back.
  void SetTexture(RenderTexture* value) { texture = value; }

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
  RenderTexture* texture = nullptr;
};

}  // namespace hexfront
