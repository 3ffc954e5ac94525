#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// Tries this many names before giving up on a folder full of leftovers.
constexpr int kTemporaryNameAttempts = 100;
// As many links as the system itself follows in one path.
constexpr int kLongestLinkChain = 40;

}  // namespace

bool FileReplacement::Begin() {
  Abandon();
  // Links are followed to the file they name (which need not exist yet), so the link itself
  // stays a link.
  resolved_ = target_;
  std::error_code error;
  for (int hop = 0; hop < kLongestLinkChain && std::filesystem::is_symlink(resolved_, error);
       ++hop) {
    const std::filesystem::path link = std::filesystem::read_symlink(resolved_, error);
    if (error) {
      break;
    }
    resolved_ = link.is_absolute() ? link : resolved_.parent_path() / link;
  }
  struct stat status = {};
  const bool exists = ::stat(resolved_.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    writePath_ = resolved_;
    return !S_ISDIR(status.st_mode);
  }
  if (exists && ::access(resolved_.c_str(), W_OK) != 0) {
    return false;  // a read-only file is not silently replaced
  }
  // A short name of its own, so that a target name near the length limit still gets one.
  const std::string stem = ".velmora-" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    const std::filesystem::path candidate =
        resolved_.parent_path() / (stem + std::to_string(attempt) + ".part");
    const int descriptor =
        ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
      if (errno == EEXIST) {
        continue;
      }
      return false;
    }
    // The finished file keeps the mode of the file it replaces; a new one gets the umask's.
    const bool ok = !exists || ::fchmod(descriptor, status.st_mode & 07777) == 0;
    ::close(descriptor);
    writePath_ = candidate;
    temporary_ = true;
    if (!ok) {
      Abandon();
    }
    return ok;
  }
  return false;
}

bool FileReplacement::RenameOntoTarget(unsigned int flags) const {
  return ::renameat2(AT_FDCWD, writePath_.c_str(), AT_FDCWD, resolved_.c_str(), flags) == 0;
}

bool FileReplacement::Commit() {
  committed_ = Committed::No;
  if (!temporary_) {
    return !writePath_.empty();
  }
  // Exchanged with the new file, the earlier one stays at hand under the temporary name.
  if (RenameOntoTarget(RENAME_EXCHANGE)) {
    committed_ = Committed::Exchanged;
    return true;
  }
  if (errno == ENOENT && RenameOntoTarget(RENAME_NOREPLACE)) {
    committed_ = Committed::Created;
  } else if (std::rename(writePath_.c_str(), resolved_.c_str()) == 0) {
    committed_ = Committed::Replaced;  // a file system that cannot exchange names
  } else {
    Abandon();
    return false;
  }
  temporary_ = false;
  return true;
}

bool FileReplacement::Revert() {
  switch (std::exchange(committed_, Committed::No)) {
    case Committed::No:
      return true;
    case Committed::Exchanged:
      // The new file goes back to the temporary name, for Abandon to remove.
      return RenameOntoTarget(RENAME_EXCHANGE);
    case Committed::Created:
      return ::unlink(resolved_.c_str()) == 0;
    case Committed::Replaced:
      break;
  }
  return false;
}

void FileReplacement::Abandon() {
  committed_ = Committed::No;
  if (temporary_) {
    ::unlink(writePath_.c_str());
    temporary_ = false;
  }
}

}  // namespace platform
