/*
 * Moves a single alpha value a little each frame to fade a text in and out. The constructor lays
 * out either a help page or a brief text. FadeOut only reverses the direction; OnFrame then brings
 * alpha down to 0 and destroys the view.
 */
#include "ui/hud/Tooltip.h"

#include <algorithm>

namespace hexfront {
namespace {

constexpr float FadePerSecond = 2;
constexpr std::string_view ParagraphBreak = "\n\n";

}  // namespace

Tooltip::Tooltip(Interface& interface, const std::string& text, const Rect& area, float seconds,
                 float maxAlpha)
    : View(interface, "hud/tooltip"), maxAlpha(maxAlpha) {
  SetOffset(area.Position());
  SetSize(area.Size());
  ApplyAlpha();

  Content().As<Button>().Clicked = [this] { FadeOut(); };

  if (seconds == UntilClicked) {
    ShowPage(text);
  } else {
    Get<Label>("brief").SetText(text);
    CallAfter(seconds, [this] { FadeOut(); });
  }
}

void Tooltip::ShowPage(std::string_view text) {
  if (const std::size_t titleEnd = text.find(ParagraphBreak); titleEnd != std::string_view::npos) {
    Get<Label>("help-title").SetText(text.substr(0, titleEnd));
    text.remove_prefix(titleEnd + ParagraphBreak.size());
  }
  Get<Label>("help-text").SetText(text);
  Get("help-page").SetActive(true);
}

void Tooltip::OnFrame(float frameTime) {
  // At 2 per second, a fade to a maxAlpha of 0.5 takes a quarter of a second.
  alpha = std::clamp(alpha + FadePerSecond * frameTime * factor, 0.0f, maxAlpha);
  ApplyAlpha();
  // Without the test of factor, a new tooltip, which starts at 0, could go in a first frame of no
  // length.
  if (factor < 0 && alpha == 0) Destroy();
}

void Tooltip::ApplyAlpha() {
  ground.SetOpacity(alpha);
  face.SetOpacity(alpha / maxAlpha);
}

}  // namespace hexfront
