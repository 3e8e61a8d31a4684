#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace hexfront {

// The one error for bad input: a savegame, a data file, a picture, a missing display. Its text says what is
// wrong and where, in words fit to show to the player.
class Error : public std::runtime_error {
public:
  template <typename... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace hexfront
