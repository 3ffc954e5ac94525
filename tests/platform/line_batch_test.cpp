#include "platform/line_batch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/shared_read_file.h"

namespace {

namespace fs = std::filesystem;

// A file of numbered lines of varied length with, after line kLinesBeforeGap - 1, a filler of
// more than a page between two lines.
constexpr int kLines = 400;
constexpr int kLinesBeforeGap = 200;

class LineBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = fs::temp_directory_path() / ("velmora_batch_" + std::to_string(::getpid()) + ".csv");
    std::string contents;
    for (int line = 0; line < kLines; ++line) {
      if (line == kLinesBeforeGap) {
        contents += std::string(5000, '#') + "\r\n";
      }
      const std::size_t begin = contents.size();
      contents += std::to_string(line) + ",\"" + std::string(line % 37, 'x') + "\"";
      lines_.push_back({begin, contents.size() - begin});
      contents += "\r\n";
    }
    std::ofstream(path_, std::ios::binary) << contents;
    ASSERT_TRUE(file_.Open(path_));
  }
  void TearDown() override {
    file_.Close();
    fs::remove(path_);
  }
  std::string_view Mapped(int line) const {
    return file_.Contents().substr(lines_[line].first, lines_[line].second);
  }
  bool InMapping(std::string_view line) const {
    const std::string_view contents = file_.Contents();
    return line.data() >= contents.data() && line.data() < contents.data() + contents.size();
  }

  fs::path path_;
  platform::SharedReadFile file_;
  std::vector<std::pair<std::size_t, std::size_t>> lines_;
};

std::vector<int> Between(int first, int last, int step = 1) {
  std::vector<int> lines;
  for (int line = first; step > 0 ? line <= last : line >= last; line += step) {
    lines.push_back(line);
  }
  return lines;
}

// Whatever the order of the lines listed, each reads as the mapping shows it, copied: lines
// alone or scattered too, so a batch never keeps pages of the mapping resident.
TEST_F(LineBatchTest, GivesEachListedLineAsTheMappingShowsIt) {
  struct Case {
    const char* name;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"rising, side by side", Between(0, kLines - 1)},
      {"every third line", Between(3, 150, 3)},
      {"across the filler", Between(kLinesBeforeGap - 3, kLinesBeforeGap + 2)},
      {"one line on each side of the filler", {kLinesBeforeGap - 1, kLinesBeforeGap}},
      {"falling", Between(40, 37, -1)},
      {"a line twice, then the next", {8, 8, 9}},
      {"alone", {17}},
      {"two runs apart", {1, 2, 300, 301}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    platform::LineBatch batch;
    batch.Clear(file_);
    for (const int line : test.lines) {
      batch.Add(Mapped(line));
    }
    batch.Read();
    ASSERT_EQ(batch.Count(), test.lines.size());
    for (std::size_t index = 0; index < test.lines.size(); ++index) {
      EXPECT_EQ(batch.Line(index), Mapped(test.lines[index])) << index;
      EXPECT_FALSE(InMapping(batch.Line(index))) << index;
    }
  }
}

// A batch is reused: the lines of the last listing are read whether its copy grows or shrinks;
// empty lines and text from elsewhere are given unchanged.
TEST_F(LineBatchTest, ReusedBatchReadsItsLastListing) {
  const std::string elsewhere = "not in the file";
  platform::LineBatch batch;
  for (const std::vector<int>& listing : {Between(0, 10), Between(100, 399), Between(5, 7)}) {
    batch.Clear(file_);
    batch.Add(elsewhere);
    batch.Add({});
    for (const int line : listing) {
      batch.Add(Mapped(line));
    }
    batch.Read();
    EXPECT_EQ(batch.Line(0).data(), elsewhere.data());
    EXPECT_TRUE(batch.Line(1).empty());
    for (std::size_t index = 0; index < listing.size(); ++index) {
      EXPECT_EQ(batch.Line(index + 2), Mapped(listing[index]));
    }
  }
}

}  // namespace
