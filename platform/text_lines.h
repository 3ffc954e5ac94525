#pragma once
// Text files as the program reads and writes them: lines end in CR LF, a text-mode read
// stops at 0x1A.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Reads lines from text in memory as a text-mode read would: each line without its CR LF
// (or lone LF), stopping at the first 0x1A.
class LineReader {
 public:
  explicit LineReader(std::string_view text);
  // False when no line is left; a final line without line end still counts.
  bool Next(std::string_view& line);
  // Byte offset in the text where the next line starts.
  std::size_t Offset() const { return position_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// The largest file read whole: every code table and condition file is far smaller, so a larger
// file is none of them and is refused before it fills the memory.
inline constexpr std::uint64_t kLargestWholeFile = std::uint64_t{64} << 20;

// Reads a whole regular file of at most `largestSize` bytes into `contents`; false when it
// cannot be opened or read, is no regular file (a FIFO or device is never waited on) or is
// larger.
bool ReadWholeFile(const std::filesystem::path& path, std::string& contents,
                   std::uint64_t largestSize = kLargestWholeFile);

// Writes a text file: lines end in CR LF written by the program. Close() reports whether every
// byte reached the file; a file whose writing failed is removed by Discard().
class LineWriter {
 public:
  LineWriter() = default;
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  bool Open(const std::filesystem::path& path);
  bool IsOpen() const { return file_ != nullptr; }
  bool Write(std::string_view bytes);
  bool WriteLine(std::string_view line);  // the line and CR LF
  // Closes the file; false when any write or the close itself failed.
  bool Close();
  // Closes (if open) and removes the file.
  void Discard();

 private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::filesystem::path path_;
};

}  // namespace platform
