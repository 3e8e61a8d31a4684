#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Nation;

// One message of the news, with the flags of the nations that it speaks of. It fades in, and after a while or
// a tap slides down, fades out and destroys itself.
class NewsItem : public View {
public:
  NewsItem(Interface& interface, const std::string& content, const std::vector<Nation*>& nations);

  void SetCaption(std::string_view text) { Get<Label>("waiting").SetText(text); }
  bool IsFadingOut() const { return isFadingOut; }

  std::function<void()> FadedOut;

private:
  void OnFrame(float frameTime) override;
  void CreateFlags(const std::vector<Nation*>& nations);
  void StartFadeOut() { isFadingOut = true; }
  void SlideAway(float frameTime);

  bool isFadingOut = false;
  float drop = 0;
};

}  // namespace hexfront
