#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Nation;
class NewsItem;

// The queue of short messages about the last round. They are shown one at a time, oldest first.
class Panel_News : public View {
public:
  explicit Panel_News(Interface& interface) : View(interface, "hud/news") {}

  void CreateNews(const std::string& content, const std::vector<Nation*>& nations);
  // The item that is being shown runs its course.
  void DeleteAllNews();

private:
  struct News {
    std::string Content;
    std::vector<Nation*> Nations;
  };

  void OnFrame(float frameTime) override;
  void UpdateCaption();

  std::deque<News> items;
  Ref<NewsItem> toShow;
  std::string caption;
};

}  // namespace hexfront
