#pragma once
// A cp932 text file of the sample data being written: lines end in CR LF; a failure throws
// std::runtime_error naming the file, and the half-written file is removed.
#include <filesystem>
#include <string_view>

#include "platform/text_lines.h"
#include "tools/generator/SampleCsvLine.h"

class SampleTextFile {
 public:
  explicit SampleTextFile(std::filesystem::path path);
  ~SampleTextFile();
  SampleTextFile(const SampleTextFile&) = delete;
  SampleTextFile& operator=(const SampleTextFile&) = delete;

  void Write(const SampleCsvLine& line);
  // Closes the file; throws when any byte did not reach it.
  void Close();
  const std::filesystem::path& Path() const { return path_; }

 private:
  [[noreturn]] void Fail();

  std::filesystem::path path_;
  platform::LineWriter writer_;
};
