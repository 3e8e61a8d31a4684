#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/widgets/Blueprint.h"

namespace hexfront {

class Theme;

// The layout files, read once each and turned into blueprints. docs/layouts.md describes their language.
class Layouts {
public:
  Layouts(std::filesystem::path folder, const Theme& theme) : folder(std::move(folder)), theme(theme) {}

  // A layout's name is its path in the folder without the extension, such as "popups/info". The blueprint
  // lives as long as this object.
  const Blueprint& Get(std::string_view name);

private:
  Blueprint Read(std::string_view name) const;
  Blueprint Expand(Blueprint element, int depth) const;
  Blueprint ExpandComponent(const Blueprint& use) const;
  void ApplyStyles(Blueprint& element) const;

  std::filesystem::path folder;
  const Theme& theme;
  std::map<std::string, Blueprint, std::less<>> blueprints;
};

}  // namespace hexfront
