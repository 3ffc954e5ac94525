#include "platform/text_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/paths.h"

namespace platform {

namespace {

constexpr char kEndOfText = '\x1A';

}  // namespace

LineReader::LineReader(std::string_view text) : text_(text) {
  // A text-mode read sees nothing after the end-of-file mark.
  const std::size_t end = text_.find(kEndOfText);
  if (end != std::string_view::npos) {
    text_ = text_.substr(0, end);
  }
}

bool LineReader::Next(std::string_view& line) {
  if (position_ >= text_.size()) {
    return false;
  }
  const std::size_t newline = text_.find('\n', position_);
  if (newline == std::string_view::npos) {
    line = text_.substr(position_);
    position_ = text_.size();
    return true;
  }
  std::size_t end = newline;
  if (end > position_ && text_[end - 1] == '\r') {
    --end;
  }
  line = text_.substr(position_, end - position_);
  position_ = newline + 1;
  return true;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& contents,
                   std::uint64_t largestSize) {
  contents.clear();
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    return false;
  }
  struct stat status = {};
  bool ok = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
            static_cast<std::uint64_t>(status.st_size) <= largestSize;
  char buffer[65536];
  while (ok) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    // A file that grows while it is read is held to the same bound.
    ok = count >= 0 && contents.size() + static_cast<std::size_t>(count) <= largestSize;
    if (count <= 0) {
      break;
    }
    contents.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(descriptor);
  if (!ok) {
    contents.clear();
  }
  return ok;
}

LineWriter::~LineWriter() {
  if (file_ != nullptr) {
    std::fclose(file_);
  }
}

bool LineWriter::Open(const std::filesystem::path& path) {
  if (file_ != nullptr) {
    std::fclose(file_);
  }
  failed_ = false;
  file_ = nullptr;
  // An empty file is written as it is, not truncated: a file system that sees a file
  // truncated to nothing writes all of it out when it is closed (ext4), as it would for a
  // file rewritten in place, and an export's file beside its target needs no such care.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor >= 0) {
    struct stat status = {};
    bool ready = ::fstat(descriptor, &status) == 0;
    // A device or a pipe is written as it is, as a truncating open leaves it.
    if (ready && S_ISREG(status.st_mode) && status.st_size > 0) {
      ready = ::ftruncate(descriptor, 0) == 0;
    }
    if (ready) {
      file_ = ::fdopen(descriptor, "wb");
    }
    if (file_ == nullptr) {
      ::close(descriptor);
    }
  }
  // Only a file this writer created may be removed by Discard().
  path_ = file_ != nullptr ? path : std::filesystem::path();
  return file_ != nullptr;
}

bool LineWriter::Write(std::string_view bytes) {
  if (file_ == nullptr) {
    failed_ = true;
    return false;
  }
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    failed_ = true;
  }
  return !failed_;
}

bool LineWriter::WriteLine(std::string_view line) {
  Write(line);
  return Write("\r\n");
}

bool LineWriter::Close() {
  if (file_ == nullptr) {
    return false;
  }
  // Buffered bytes reach the disk only here, so the close decides success.
  if (std::ferror(file_) != 0) {
    failed_ = true;
  }
  if (std::fclose(file_) != 0) {
    failed_ = true;
  }
  file_ = nullptr;
  return !failed_;
}

void LineWriter::Discard() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!path_.empty()) {
    RemoveRegularFile(path_);
    path_.clear();
  }
}

}  // namespace platform
