#include "screens/Screens.h"

namespace hexfront {

std::vector<ScreenCase> CommandScreens() {
  return {};
}

}  // namespace hexfront
