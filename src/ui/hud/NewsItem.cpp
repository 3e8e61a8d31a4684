/*
 * Fades a piece of news in, then lets it drop and fade out after a tap or when its time is up.
 * OnFrame drives both phases, and FadedOut tells the owner when the item is done.
 */
#include "ui/hud/NewsItem.h"

#include <algorithm>

#include "ui/Flags.h"

namespace hexfront {
namespace {

constexpr float SecondsShown = 3;
constexpr float FadeInPerSecond = 1.5f;
constexpr float DropPerSecond = 100;
constexpr float FullDrop = 79;

}  // namespace

NewsItem::NewsItem(Interface& interface, const std::string& content, const std::vector<Nation*>& nations)
    : View(interface, "hud/news-item") {
  Get<Label>("message").SetText(content);
  CreateFlags(nations);
  SetOpacity(0);
  Get<Button>("card").Clicked = [this] { StartFadeOut(); };
  // The 3 seconds include the fade-in, which takes about 0.67 of them.
  CallAfter(SecondsShown, [this] { StartFadeOut(); });
}

void NewsItem::OnFrame(float frameTime) {
  if (isFadingOut) {
    SlideAway(frameTime);
  } else {
    SetOpacity(std::min(1.0f, Opacity() + FadeInPerSecond * frameTime));
  }
}

void NewsItem::CreateFlags(const std::vector<Nation*>& nations) {
  Widget& flags = Get("flags");
  flags.SetActive(!nations.empty());
  ShowFlags(flags, nations);
}

void NewsItem::SlideAway(float frameTime) {
  drop += DropPerSecond * frameTime;
  Content().SetClipped(true);
  Get("card").SetOffset({0, drop});
  // Takes the lower value, so an item tapped at opacity 0.3 stays there at drop 10, where the
  // formula gives 0.87. The slide ends after 0.79 seconds.
  SetOpacity(std::min(Opacity(), 1 - drop / FullDrop));
  if (drop < FullDrop) return;
  Destroy();
  Raise(FadedOut);
}

}  // namespace hexfront
