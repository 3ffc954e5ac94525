#pragma once
// Helpers of the generator tests: a scratch folder per test, whole files, their lines and
// their CSV fields as the program's reader sees them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datastore/helpers/csv_reader.h"
#include "platform/text_lines.h"

// A folder of its own for the running test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("velmora_generator_" + std::to_string(::getpid()) + "_" + test->test_suite_name() +
             "_" + test->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string FileBytes(const std::filesystem::path& path) {
  std::string contents;
  EXPECT_TRUE(platform::ReadWholeFile(path, contents)) << path;
  return contents;
}

// The lines of a file without their CR LF.
inline std::vector<std::string> FileLines(const std::filesystem::path& path) {
  const std::string contents = FileBytes(path);
  std::vector<std::string> lines;
  platform::LineReader reader(contents);
  std::string_view line;
  while (reader.Next(line)) {
    lines.emplace_back(line);
  }
  return lines;
}

inline std::string Field(const std::string& line, int index) {
  std::string field;
  GetCsvField(line, index, field);
  return field;
}
