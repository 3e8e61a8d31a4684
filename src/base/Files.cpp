/*
 * Reads and replaces whole files through the C and POSIX calls, and turns names into paths of
 * resources. A write goes to a draft beside the target, is flushed to the disk, renamed over the
 * target, and then the folder is flushed too. That order is what keeps the target whole at every
 * moment. The helpers report by error number or not at all, and the public functions turn failures
 * into Error.
 */
#include "base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "base/Error.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Gives the system's error number, or 0.
int WriteToDisk(const fs::path& path, std::string_view content) {
  const File file(std::fopen(path.c_str(), "wb"));
  // fflush hands the C library's buffer to the system and fsync the system's to the disk, so
  // neither can replace the other. The error number is read before the file closes, since closing
  // could change it.
  const bool written = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  return written ? 0 : errno;
}

// Makes a rename survive a power cut. Should this fail, the folder still holds one whole file or the other.
void FlushFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  std::error_code failure;
  const auto size = fs::file_size(path, failure);
  if (failure) throw Error("Cannot read {}: {}", path.string(), failure.message());

  std::string content(size, '\0');
  const File file(std::fopen(path.c_str(), "rb"));
  // A file that shrinks after its size was taken counts as a failure, not as a shorter text.
  if (!file || std::fread(content.data(), 1, size, file.get()) != size) {
    throw Error("Cannot read {}: {}", path.string(), std::strerror(errno));
  }
  return content;
}

void WriteFileSafely(const fs::path& path, std::string_view content) {
  // The rename would put an ordinary file in the place of a device such as /dev/null.
  std::error_code ignored;
  if (fs::is_other(path, ignored)) throw Error("Cannot write {}: it is not a file", path.string());

  // In the same folder, because a rename cannot cross from one file system to another.
  const fs::path draft = path.string() + ".tmp";
  int failure = WriteToDisk(draft, content);
  if (failure == 0 && std::rename(draft.c_str(), path.c_str()) != 0) failure = errno;
  if (failure != 0) {
    // The error number was saved in `failure` beforehand, so this call cannot overwrite it.
    unlink(draft.c_str());
    throw Error("Cannot write {}: {}", path.string(), std::strerror(failure));
  }
  FlushFolder(path.parent_path());
}

fs::path FindDataFolder() {
  std::error_code ignored;
  // The link leads to the running program, so the working directory does not matter. A program in
  // /usr/bin looks in /usr/bin/data, then in /usr/share/hexfront.
  const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  fs::path beside = home / "data";
  fs::path installed = home.parent_path() / "share" / "hexfront";
  if (fs::is_directory(beside, ignored)) return beside;
  if (fs::is_directory(installed, ignored)) return installed;
  throw Error("The game's data is neither in {} nor in {}", beside.string(), installed.string());
}

fs::path PathInside(const fs::path& folder, std::string_view name) {
  const fs::path relative(name);
  // Compares whole parts of the path: "a..b" passes, while "a/../b" is refused although it would
  // stay inside. An absolute name must go too, since joining it would discard the folder.
  const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
  if (name.empty() || relative.has_root_path() || climbs) {
    throw Error("\"{}\" is not the name of a resource", name);
  }
  return folder / relative;
}

}  // namespace hexfront
