#pragma once

#include <functional>
#include <string>

#include "ui/popups/PopupGeneral.h"

namespace hexfront {

// A question. The callback of the answer runs before the popup closes.
class PopupYesNo final : public PopupGeneral {
public:
  explicit PopupYesNo(Game& game);

  void Show(const std::string& title, const std::string& content);

  std::function<void()> YesClicked;
  std::function<void()> NoClicked;

private:
  void Answer(const std::function<void()>& callback);
};

}  // namespace hexfront
