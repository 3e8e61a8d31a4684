#include "ui/hud/Tooltip.h"

#include <algorithm>

namespace hexfront {
namespace {

constexpr float FadePerSecond = 2;

}  // namespace

Tooltip::Tooltip(Interface& interface, const std::string& text, const Rect& area, float seconds,
                 float maxAlpha)
    : View(interface, "hud/tooltip"), maxAlpha(maxAlpha) {
  SetOffset(area.Position());
  SetSize(area.Size());
  ApplyAlpha();

  const bool isHelp = seconds == UntilClicked;
  Get("help-page").SetActive(isHelp);
  Get<Label>(isHelp ? "help-text" : "brief").SetText(text);

  Content().As<Button>().Clicked = [this] { FadeOut(); };
  if (!isHelp) CallAfter(seconds, [this] { FadeOut(); });
}

void Tooltip::OnFrame(float frameTime) {
  alpha = std::clamp(alpha + FadePerSecond * frameTime * factor, 0.0f, maxAlpha);
  ApplyAlpha();
  if (factor < 0 && alpha == 0) Destroy();
}

void Tooltip::ApplyAlpha() {
  ground.SetOpacity(alpha);
  face.SetOpacity(alpha / maxAlpha);
}

}  // namespace hexfront
