#pragma once
// Basic files stay open while their data page exists and are read through a mapping.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform {

// A file opened so that others may read but not write: read-only, with an OFD read lock
// (opening fails while another process holds a write lock), mapped whole and read-only.
class SharedReadFile {
 public:
  SharedReadFile() = default;
  ~SharedReadFile();
  SharedReadFile(const SharedReadFile&) = delete;
  SharedReadFile& operator=(const SharedReadFile&) = delete;
  SharedReadFile(SharedReadFile&& other) noexcept;
  SharedReadFile& operator=(SharedReadFile&& other) noexcept;

  bool Open(const std::filesystem::path& path);
  void Close();
  bool IsOpen() const { return descriptor_ >= 0; }
  const std::filesystem::path& Path() const { return path_; }
  std::uint64_t Size() const { return size_; }
  // The whole file; an empty file is an empty view.
  std::string_view Contents() const;
  // Copies `count` bytes from `offset` of the file into `into` through the descriptor, as the
  // mapping would show them, without touching the mapping's pages. False when not all could be
  // read (the file has shrunk, or it is closed).
  bool ReadAt(std::uint64_t offset, std::size_t count, char* into) const;
  // False when another program has truncated or rewritten the file since it was opened, or put
  // another file in its place: its size, modification time or change time differ (a program
  // can set the modification time back, not the change time), its name leads to another
  // file, or some page of the mapping read as zeros past a truncated end.
  bool IsUnchanged() const;

  // True when `path` names a file that some SharedReadFile of this process holds open.
  static bool IsOpenAnywhere(const std::filesystem::path& path);

 private:
  int descriptor_ = -1;
  const char* mapping_ = nullptr;
  std::uint64_t size_ = 0;
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
  std::int64_t modifiedSeconds_ = 0;
  std::int64_t modifiedNanoseconds_ = 0;
  std::int64_t changedSeconds_ = 0;
  std::int64_t changedNanoseconds_ = 0;
  std::filesystem::path path_;
};

}  // namespace platform
