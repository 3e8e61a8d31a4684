#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Error.h"

namespace hexfront {

// An empty folder of a test's own, removed with everything in it when the test ends.
class TemporaryFolder {
public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "hexfront-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("Cannot make {}", pattern);
    path = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
  std::filesystem::path path;
};

}  // namespace hexfront
