#pragma once

#include <string>
#include <string_view>

#include "ui/hud/Tooltip.h"

namespace hexfront {

// The layer of tooltips, above everything else. A new tooltip sends the one before it away.
class Can_Tooltips : public Widget {
public:
  static constexpr float UntilClicked = Tooltip::UntilClicked;

  explicit Can_Tooltips(Interface& interface) : Widget(interface) {}

  // In the centre of the canvas, or as near to the pointer as it fits.
  void CreateTooltip(const std::string& text, float width, float height, float seconds, bool center,
                     float maxAlpha);
  // Centred on (x, y), with y counted up from the lower edge.
  void CreateTooltipXY(const std::string& text, float x, float y, float width, float height, float seconds,
                       float maxAlpha);
  // At the pointer, from a layout's "text|width|height|seconds". Numbers may be left out from the end; one
  // that cannot be read shows nothing.
  void CreateTooltip2(std::string_view parameters);

  // A page of help in the centre, until it is tapped. Its size is given as shares of the canvas.
  void ShowHelp(const std::string& text, Vec2 share = {0.7f, 0.9f});
  // The brief hint of a map mode.
  void ShowHint(const std::string& text);

private:
  Vec2 CanvasSize() const;
  void Open(const std::string& text, const Rect& area, float seconds, float maxAlpha);

  Ref<Tooltip> latest;
};

}  // namespace hexfront
