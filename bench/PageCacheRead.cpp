/*
 * Reads files to their end through one shared 1 MiB buffer, discarding the bytes, so the time
 * measures reading alone. ReadFilesThrough skips empty paths and stops at the first file that
 * cannot be opened or read.
 */
#include "bench/PageCacheRead.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr std::size_t kReadBytes = 1 << 20;

bool ReadFileThrough(const std::filesystem::path& file, std::vector<char>& buffer,
                     std::string& error) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    error = "cannot open " + file.string();
    return false;
  }
  // A read interrupted by a signal (EINTR) is retried; the loop stops at end of file or at any
  // other error.
  ssize_t read = 0;
  do {
    read = ::read(descriptor, buffer.data(), buffer.size());
  } while (read > 0 || (read < 0 && errno == EINTR));
  ::close(descriptor);
  if (read < 0) {
    error = "cannot read " + file.string();
    return false;
  }
  return true;
}

}  // namespace

bool ReadFilesThrough(const std::vector<std::filesystem::path>& files, std::string& error) {
  std::vector<char> buffer(kReadBytes);
  for (const std::filesystem::path& file : files) {
    if (!file.empty() && !ReadFileThrough(file, buffer, error)) {
      return false;
    }
  }
  return true;
}
