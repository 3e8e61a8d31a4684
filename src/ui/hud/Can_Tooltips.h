#pragma once

#include <string>

#include "platform/scene/SceneObject.h"

namespace hexfront {

class Game;

// The layer of tooltips, above everything else.
class Can_Tooltips : public SceneObject {
public:
  static constexpr float UntilClicked = -1;

  explicit Can_Tooltips(Game& game);

  // At the pointer, or in the centre of the canvas.
  void CreateTooltip(const std::string& text, float width, float height, float seconds, bool center,
                     float maxAlpha);
  // Centred on (x, y), with y counted up from the lower edge.
  void CreateTooltipXY(const std::string& text, float x, float y, float width, float height, float seconds,
                       float maxAlpha);
  // The help of a menu: large, centred, and shown until it is tapped.
  void ShowHelp(const std::string& text);
  // The brief hint of a map mode.
  void ShowHint(const std::string& text);
  void Clear();
};

}  // namespace hexfront
