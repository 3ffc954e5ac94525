#include "platform/shared_read_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <utility>

#include "platform/mapping_guard.h"

namespace platform {

namespace {

// Device and inode of every open SharedReadFile (a file opened twice is listed twice).
std::mutex openFilesMutex;
std::multiset<std::pair<std::uint64_t, std::uint64_t>> openFiles;

}  // namespace

SharedReadFile::~SharedReadFile() {
  Close();
}

SharedReadFile::SharedReadFile(SharedReadFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      mapping_(std::exchange(other.mapping_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      device_(other.device_),
      inode_(other.inode_),
      modifiedSeconds_(other.modifiedSeconds_),
      modifiedNanoseconds_(other.modifiedNanoseconds_),
      changedSeconds_(other.changedSeconds_),
      changedNanoseconds_(other.changedNanoseconds_),
      path_(std::move(other.path_)) {
  other.path_.clear();
}

SharedReadFile& SharedReadFile::operator=(SharedReadFile&& other) noexcept {
  if (this != &other) {
    Close();
    descriptor_ = std::exchange(other.descriptor_, -1);
    mapping_ = std::exchange(other.mapping_, nullptr);
    size_ = std::exchange(other.size_, 0);
    device_ = other.device_;
    inode_ = other.inode_;
    modifiedSeconds_ = other.modifiedSeconds_;
    modifiedNanoseconds_ = other.modifiedNanoseconds_;
    changedSeconds_ = other.changedSeconds_;
    changedNanoseconds_ = other.changedNanoseconds_;
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

bool SharedReadFile::Open(const std::filesystem::path& path) {
  Close();
  // Without O_NONBLOCK, opening a FIFO would wait for a writer; it is refused below as what
  // is not a regular file.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    return false;
  }
  // The read lock lasts as long as this open file description, so a writer that honours
  // locks cannot change the file under the mapping; a writer already holding one refuses us.
  struct flock lock = {};
  lock.l_type = F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;
  if (::fcntl(descriptor, F_OFD_SETLK, &lock) != 0 && (errno == EAGAIN || errno == EACCES)) {
    ::close(descriptor);
    return false;
  }
  // Other lock errors (a file system without locks) leave the file readable, unlocked.
  struct stat status = {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return false;
  }
  const auto size = static_cast<std::uint64_t>(status.st_size);
  const char* mapping = nullptr;
  if (size > 0) {
    void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (address == MAP_FAILED) {
      ::close(descriptor);
      return false;
    }
    ::madvise(address, size, MADV_SEQUENTIAL);
    if (!GuardMapping(address, size)) {
      ::munmap(address, size);
      ::close(descriptor);
      return false;
    }
    mapping = static_cast<const char*>(address);
  }
  descriptor_ = descriptor;
  mapping_ = mapping;
  size_ = size;
  device_ = status.st_dev;
  inode_ = status.st_ino;
  modifiedSeconds_ = status.st_mtim.tv_sec;
  modifiedNanoseconds_ = status.st_mtim.tv_nsec;
  changedSeconds_ = status.st_ctim.tv_sec;
  changedNanoseconds_ = status.st_ctim.tv_nsec;
  path_ = path;
  const std::lock_guard registryLock(openFilesMutex);
  openFiles.emplace(device_, inode_);
  return true;
}

void SharedReadFile::Close() {
  if (mapping_ != nullptr) {
    UnguardMapping(mapping_);
    ::munmap(const_cast<char*>(mapping_), size_);
    mapping_ = nullptr;
  }
  if (descriptor_ >= 0) {
    // Closing the last descriptor of the description releases the OFD lock.
    ::close(descriptor_);
    descriptor_ = -1;
    const std::lock_guard registryLock(openFilesMutex);
    openFiles.erase(openFiles.find({device_, inode_}));
  }
  size_ = 0;
  path_.clear();
}

bool SharedReadFile::IsUnchanged() const {
  if (descriptor_ < 0) {
    return true;
  }
  struct stat status = {};
  if (::fstat(descriptor_, &status) != 0 || static_cast<std::uint64_t>(status.st_size) != size_ ||
      status.st_mtim.tv_sec != modifiedSeconds_ || status.st_mtim.tv_nsec != modifiedNanoseconds_ ||
      status.st_ctim.tv_sec != changedSeconds_ || status.st_ctim.tv_nsec != changedNanoseconds_ ||
      MappingPagesReplaced(mapping_)) {
    return false;
  }
  // A name that leads nowhere (the file moved or deleted) leaves the open file as it was.
  struct stat named = {};
  return ::stat(path_.c_str(), &named) != 0 ||
         (static_cast<std::uint64_t>(named.st_dev) == device_ &&
          static_cast<std::uint64_t>(named.st_ino) == inode_);
}

bool SharedReadFile::IsOpenAnywhere(const std::filesystem::path& path) {
  struct stat status = {};
  if (::stat(path.c_str(), &status) != 0) {
    return false;
  }
  const std::lock_guard registryLock(openFilesMutex);
  return openFiles.count({status.st_dev, status.st_ino}) > 0;
}

bool SharedReadFile::ReadAt(std::uint64_t offset, std::size_t count, char* into) const {
  while (count > 0 && descriptor_ >= 0) {
    const ssize_t read = ::pread(descriptor_, into, count, static_cast<off_t>(offset));
    if (read < 0 && errno == EINTR) {
      continue;
    }
    if (read <= 0) {
      return false;
    }
    into += read;
    offset += static_cast<std::uint64_t>(read);
    count -= static_cast<std::size_t>(read);
  }
  return count == 0;
}

std::string_view SharedReadFile::Contents() const {
  if (mapping_ == nullptr) {
    return {};
  }
  return std::string_view(mapping_, size_);
}

}  // namespace platform
