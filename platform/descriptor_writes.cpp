/*
 * Loops write and pwrite until every byte is written, retrying calls interrupted by a signal and
 * resuming after each partial write; the positioned variant advances its own offset.
 */
#include "platform/descriptor_writes.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

bool WriteAllBytes(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    // An interrupted call wrote nothing, so the same bytes are tried again.
    if (count < 0 && errno == EINTR) {
      continue;
    }
    // A zero count would loop forever, so it fails like an error.
    if (count <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool WriteAllBytesAt(int descriptor, std::string_view bytes, std::uint64_t offset) {
  while (!bytes.empty()) {
    const ssize_t count = ::pwrite(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
    // 10 bytes at offset 100 cut to 4 go on with 6 at 104.
    offset += static_cast<std::uint64_t>(count);
  }
  return true;
}

}  // namespace platform
