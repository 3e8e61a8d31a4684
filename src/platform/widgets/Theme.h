#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "platform/widgets/Blueprint.h"

namespace hexfront {

// The named colours and styles of the interface. A style is a bundle of attributes; one that bears the name
// of an element holds that element's defaults.
class Theme {
public:
  explicit Theme(const std::filesystem::path& file);

  // Also reads "#rrggbb" and "#rrggbbaa".
  std::optional<Color> FindColor(std::string_view name) const;
  // An unknown name throws Error.
  Color GetColor(std::string_view name) const;
  const std::vector<Attribute>* FindStyle(std::string_view name) const;

private:
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, std::vector<Attribute>, std::less<>> styles;
};

}  // namespace hexfront
