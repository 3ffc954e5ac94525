/*
 * Checks that LineReader splits text the way a text-mode read does: CRLF or LF ends a line, a lone
 * CR stays in the text, and a 0x1A byte ends the text. Offset gives the byte where the next line
 * begins. With files in a fresh folder per test, LineWriter writes CRLF line ends and replaces
 * what a file held before. Close and Write report failed writes on /dev/full, and Discard removes
 * only a file the writer itself opened. ReadWholeFile fails on missing files, folders, FIFOs,
 * devices and files over its size limit, and it leaves the contents empty when it fails.
 */
#include "platform/text_lines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each view is copied into a string because the views point into text.
std::vector<std::string> ReadLines(std::string_view text) {
  platform::LineReader reader(text);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.Next(line)) {
    lines.emplace_back(line);
  }
  return lines;
}

TEST(LineReader, SplitsLinesAsATextModeRead) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string_view text;
    Lines expected;
  };
  // In the 0x1A case the literal is split into "\x1A" "c" so that the hex escape does not take the
  // c as one more digit.
  const Case cases[] = {
      {"", {}},
      {"a,b\r\nc,d\r\n", {"a,b", "c,d"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},                 // final line without line end
      {"a\r\n\r\n\nb\r\n", {"a", "", "", "b"}},
      {"a\rb\r\n", {"a\rb"}},                 // a lone CR is text
      {"a\r\nb\x1A" "c\r\nd\r\n", {"a", "b"}},  // nothing after the end-of-file mark
      {"\x1A" "a\r\n", {}},
      {"ソ\r\n表\n", {"ソ", "表"}},
  };
  for (const Case& c : cases) {
    // PrintToString shows the CR and 0x1A bytes of a failing case readably.
    EXPECT_EQ(ReadLines(c.text), c.expected) << testing::PrintToString(std::string(c.text));
  }
}

TEST(LineReader, OffsetIsWhereTheNextLineStarts) {
  platform::LineReader reader("ab\r\ncd\nef");
  std::string_view line;
  // The first offset is 0, before any line. Then "ab\r\n" ends at 4, "cd\n" at 7, and "ef" at 9,
  // the end of the text.
  std::vector<std::size_t> offsets{reader.Offset()};
  while (reader.Next(line)) {
    offsets.push_back(reader.Offset());
  }
  EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 4, 7, 9}));
}

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs and tests from sharing a folder.
    folder_ = fs::temp_directory_path() /
              ("velmora_text_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything an earlier, interrupted run left behind.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_F(TextFileTest, WrittenLinesEndInCrLfAndReadBack) {
  const fs::path path = folder_ / "out.csv";
  platform::LineWriter writer;
  ASSERT_TRUE(writer.Open(path));
  EXPECT_TRUE(writer.WriteLine("a,ソ"));
  EXPECT_TRUE(writer.Write("b"));
  // Write adds no line end, so this empty WriteLine ends the "b" line as "b\r\n".
  EXPECT_TRUE(writer.WriteLine(""));
  EXPECT_TRUE(writer.Close());
  EXPECT_FALSE(writer.IsOpen());

  std::string contents;
  ASSERT_TRUE(platform::ReadWholeFile(path, contents));
  EXPECT_EQ(contents, "a,ソ\r\nb\r\n");

  // A file written again holds only the new lines.
  ASSERT_TRUE(writer.Open(path));
  EXPECT_TRUE(writer.WriteLine("c"));
  EXPECT_TRUE(writer.Close());
  ASSERT_TRUE(platform::ReadWholeFile(path, contents));
  EXPECT_EQ(contents, "c\r\n");
}

TEST_F(TextFileTest, ReadWholeFileFailsOnMissingFileOrFolder) {
  std::string contents = "old";
  EXPECT_FALSE(platform::ReadWholeFile(folder_ / "missing.csv", contents));
  EXPECT_FALSE(platform::ReadWholeFile(folder_, contents));
  // A failed read empties contents rather than keeping "old".
  EXPECT_TRUE(contents.empty());
}

// A FIFO nobody writes to would block a plain open for ever; a device would be read endlessly.
TEST_F(TextFileTest, ReadWholeFileRefusesWhatIsNoRegularFileAndWhatIsTooLarge) {
  const fs::path fifo = folder_ / "fifo.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(folder_ / "ten.csv", std::ios::binary) << "0123456789";
  std::string contents = "old";
  EXPECT_FALSE(platform::ReadWholeFile(fifo, contents));
  EXPECT_FALSE(platform::ReadWholeFile("/dev/zero", contents));
  // The third argument is a size limit. A 10-byte file fails under 9 and passes under 10, so a
  // file exactly at the limit is read.
  EXPECT_FALSE(platform::ReadWholeFile(folder_ / "ten.csv", contents, 9));
  EXPECT_TRUE(contents.empty());
  EXPECT_TRUE(platform::ReadWholeFile(folder_ / "ten.csv", contents, 10));
  EXPECT_EQ(contents, "0123456789");
}

TEST_F(TextFileTest, ReadWholeFileReadsBeyondOneBuffer) {
  // 200001 bytes, more than one buffer's worth, all of them the same non-ASCII byte.
  const std::string big(200001, '\x83');
  std::ofstream(folder_ / "big.csv", std::ios::binary) << big;
  std::string contents;
  ASSERT_TRUE(platform::ReadWholeFile(folder_ / "big.csv", contents));
  EXPECT_EQ(contents, big);
}

TEST_F(TextFileTest, CloseReportsAWriteThatNeverReachedTheDisk) {
  platform::LineWriter writer;
  // /dev/full accepts the open but fails every write with "no space".
  ASSERT_TRUE(writer.Open("/dev/full"));
  writer.WriteLine("buffered until the close");  // may succeed: the bytes are only buffered
  EXPECT_FALSE(writer.Close());

  // Enough to overflow the buffer: the write itself fails and so does the close.
  ASSERT_TRUE(writer.Open("/dev/full"));
  EXPECT_FALSE(writer.Write(std::string(1 << 20, 'x')));
  EXPECT_FALSE(writer.Close());

  // Discarding a failed write to a device removes nothing.
  ASSERT_TRUE(writer.Open("/dev/full"));
  writer.Discard();
  EXPECT_TRUE(fs::exists("/dev/full"));
}

TEST_F(TextFileTest, OpenFailureAndDiscard) {
  platform::LineWriter writer;
  EXPECT_FALSE(writer.Open(folder_ / "missing" / "out.csv"));
  EXPECT_FALSE(writer.IsOpen());
  EXPECT_FALSE(writer.WriteLine("x"));

  const fs::path path = folder_ / "partial.csv";
  ASSERT_TRUE(writer.Open(path));
  writer.WriteLine("half");
  // Discard closes the writer and deletes the partly written file.
  writer.Discard();
  EXPECT_FALSE(writer.IsOpen());
  EXPECT_FALSE(fs::exists(path));

  // What the writer failed to open is not the writer's to remove.
  const fs::path kept = folder_ / "kept.csv";
  fs::create_directory(kept);
  // Opening a folder fails, and the Discard that follows must leave that folder in place.
  EXPECT_FALSE(writer.Open(kept));
  writer.Discard();
  EXPECT_TRUE(fs::exists(kept));
}

}  // namespace
