#pragma once

#include <string>

#include "platform/widgets/Widgets.h"

namespace hexfront {

// A text that fades in over everything else, and fades out and destroys itself after its time or at a tap.
class Tooltip : public View {
public:
  // Such a tooltip is a page of help, and its first paragraph is its title.
  static constexpr float UntilClicked = -1;

  // The ground is never more opaque than maxAlpha, while the text always becomes solid.
  Tooltip(Interface& interface, const std::string& text, const Rect& area, float seconds, float maxAlpha);

  void FadeOut() { factor = -1; }

private:
  void OnFrame(float frameTime) override;
  void ShowPage(std::string_view text);
  void ApplyAlpha();

  Widget& ground = Get("ground");
  Widget& face = Get("face");
  float maxAlpha;
  float alpha = 0;
  float factor = 1;
};

}  // namespace hexfront
