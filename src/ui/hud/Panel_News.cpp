/*
 * Queues messages and turns them into a NewsItem one by one, keeping a reference to the latest so
 * that the next waits its turn.
 */
#include "ui/hud/Panel_News.h"

#include <fmt/format.h>

#include "ui/hud/NewsItem.h"

namespace hexfront {

void Panel_News::CreateNews(const std::string& content, const std::vector<Nation*>& nations) {
  items.push_back({content, nations});
  UpdateCaption();
}

void Panel_News::DeleteAllNews() {
  items.clear();
  UpdateCaption();
}

void Panel_News::OnFrame(float /*frameTime*/) {
  // The next item is created as soon as the current one begins to fade out, so two can be on
  // screen for a moment.
  if (items.empty() || (toShow && !toShow->IsFadingOut())) return;
  toShow = &Content().Create<NewsItem>(GetInterface(), items.front().Content, items.front().Nations);
  toShow->SetCaption(caption);
  toShow->FadedOut = [this] { UpdateCaption(); };
  // Removed last, because the item is created from the front of the queue.
  items.pop_front();
}

void Panel_News::UpdateCaption() {
  caption = fmt::format("News: {}", items.size());
  if (toShow) toShow->SetCaption(caption);
}

}  // namespace hexfront
