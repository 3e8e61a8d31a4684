#pragma once

#include <string_view>

#include "platform/widgets/Widget.h"

namespace hexfront {

// A widget made from a layout file: the base of every popup, panel and row with a class of its own. The
// layout is there before the members of the derived class are made, so they can be references:
//
//   Label& title = Get<Label>("title");
class View : public Widget {
public:
  // The name is the file's path in data/layouts without the extension, such as "popups/info".
  View(Interface& interface, std::string_view layout);

  // The layout's outermost element.
  Widget& Content() const { return content; }

private:
  Widget& content;
};

}  // namespace hexfront
