#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/popups/PopupGeneral.h"

namespace hexfront {

class Nation;

// A message under the flags of the nations that it is about.
class PopupInfo final : public PopupGeneral {
public:
  explicit PopupInfo(Game& game);

  void Show(const std::string& title, const std::string& content, const std::vector<Nation*>& nations);
  // A large picture beside the message.
  void ShowEmblem(std::string_view picture);

  // Runs before the popup closes.
  std::function<void()> OkClicked;

private:
  void Ok_Click();
};

}  // namespace hexfront
