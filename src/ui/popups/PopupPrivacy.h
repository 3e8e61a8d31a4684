#pragma once

#include "ui/popups/PopupGeneral.h"

namespace hexfront {

// The privacy notice.
class PopupPrivacy final : public PopupGeneral {
public:
  explicit PopupPrivacy(Game& game);
};

}  // namespace hexfront
