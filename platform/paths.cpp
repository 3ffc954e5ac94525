/*
 * Converts between the program's cp932 file names and filesystem paths by way of UTF-8, finds a
 * file by name with a case-insensitive fallback, and gives the executable's folder, which
 * SetModuleFolder can override under a mutex.
 */
#include "platform/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/cp932.h"

namespace platform {

namespace {

std::mutex moduleFolderMutex;
std::filesystem::path moduleFolderOverride;

}  // namespace

std::filesystem::path PathFromCp932(std::string_view text) {
  const std::string utf8 = Cp932ToUtf8(text);
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Cp932FromPath(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return Utf8ToCp932(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                          std::string_view name) {
  std::error_code error;
  const std::filesystem::path exact = folder / PathFromCp932(name);
  if (std::filesystem::is_regular_file(exact, error)) {
    return exact;
  }
  // Entry names on disk are turned back into cp932 before upper-casing, so both sides of the
  // comparison pass through the same cp932 rule.
  const std::string wanted = ToUpperCp932(name);
  std::filesystem::directory_iterator entries(folder, error);
  if (error) {
    return std::nullopt;
  }
  for (const std::filesystem::directory_entry& entry : entries) {
    // An entry that is not a regular file, or whose type cannot be read, is skipped; the error
    // code is overwritten on each entry, so one bad entry does not end the scan.
    if (!entry.is_regular_file(error)) {
      continue;
    }
    if (ToUpperCp932(Cp932FromPath(entry.path().filename())) == wanted) {
      return entry.path();
    }
  }
  return std::nullopt;
}

std::filesystem::path ModuleFolder() {
  {
    std::lock_guard<std::mutex> lock(moduleFolderMutex);
    // An empty override means none is set, which is why SetModuleFolder with an empty path
    // restores the lookup below.
    if (!moduleFolderOverride.empty()) {
      return moduleFolderOverride;
    }
  }
  std::error_code error;
  // On Linux this link names the running executable; when it cannot be read, the current working
  // folder is returned instead.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    return std::filesystem::current_path(error);
  }
  return executable.parent_path();
}

void SetModuleFolder(const std::filesystem::path& folder) {
  std::lock_guard<std::mutex> lock(moduleFolderMutex);
  moduleFolderOverride = folder;
}

void RemoveRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) {
    std::filesystem::remove(path, error);
  }
}

bool IsFolderWritable(const std::filesystem::path& folder) {
  // mkstemp creates the file exclusively under a name no file had, so the test can never
  // open or remove one of the user's files.
  std::string name = (folder / ".velmora-write-test-XXXXXX").string();
  const int file = mkstemp(name.data());
  if (file < 0) {
    return false;
  }
  // Both steps run even when close fails, so the temporary file is still unlinked.
  const bool closed = close(file) == 0;
  const bool removed = unlink(name.c_str()) == 0;
  return closed && removed;
}

}  // namespace platform
