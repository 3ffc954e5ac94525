// The xlsx writers: rows cut at TAB into string cells, files that exist only when written
// whole, and the discarding of a workbook that is not wanted.
#include <gtest/gtest.h>

#include <fstream>

#include "export_fixture.h"
#include "output/export/ExcelAgent.h"
#include "output/export/ExcelWriter.h"

namespace fs = std::filesystem;
using namespace output_test;
using Rows = std::vector<std::vector<std::string>>;

namespace {

TEST(ExcelAgentTest, CutsEachLineAtItsTabsIntoStringCells) {
  TemporaryFolder folder;
  const fs::path path = folder / "table.xlsx";
  ExcelAgent agent;
  const std::vector<std::string> lines = {
      "a\tb\t\tc",            // an empty piece leaves its cell empty
      "only column A",        // no TAB: one cell
      "",                     // an empty line: an empty row
      "0012\t1e3\tlast\r\n",  // numbers stay text; CR LF stays in the last cell
  };
  ASSERT_TRUE(agent.WriteXlsxFile(path, lines));
  const Rows expected = {{"a", "b", "", "c"}, {"only column A"}, {}, {"0012", "1e3", "last\r\n"}};
  EXPECT_EQ(ReadXlsxCells(path), expected);
}

TEST(ExcelAgentTest, WritesUtf8CellsAndFileNames) {
  TemporaryFolder folder;
  const fs::path path = folder / reinterpret_cast<const char*>(u8"集計_大気.xlsx");
  ExcelAgent agent;
  ASSERT_TRUE(agent.WriteXlsxFile(path, {reinterpret_cast<const char*>(u8"北海道\tソ")}));
  const Rows expected = {{"北海道", "ソ"}};  // narrow literals are cp932, as ReadXlsxCells gives
  EXPECT_EQ(ReadXlsxCells(path), expected);
}

// Readers take _xHHHH_ in a cell for an escaped character; a cell holding such a run must still
// read back as the text it holds.
TEST(ExcelAgentTest, TextThatLooksLikeAnEscapedCharacterReadsBackAsItStands) {
  const std::vector<std::string> texts = {
      "AB_x0041_CD",   "_x0041_", "_x00e9_x0042_", "_x005F_", "__x0041__",
      "_x004_",        "_x0041",  "x0041_",        "_X0041_", "_x004G_",
      "a\x01b_x0001_",  // a control character is still escaped beside the run
  };
  std::string line;
  for (const std::string& text : texts) {
    line += (line.empty() ? "" : "\t") + text;
  }
  TemporaryFolder folder;
  const fs::path path = folder / "runs.xlsx";
  ExcelAgent agent;
  ASSERT_TRUE(agent.WriteXlsxFile(path, {line}));
  EXPECT_EQ(ReadXlsxCells(path), Rows{texts});
}

TEST(ExcelAgentTest, AFileThatCannotBeCreatedFailsAndLeavesNothing) {
  TemporaryFolder folder;
  std::ofstream(folder / "plain") << "not a folder";
  const fs::path path = folder / "plain" / "table.xlsx";
  ExcelAgent agent;
  EXPECT_FALSE(agent.WriteXlsxFile(path, {"1"}));
  EXPECT_FALSE(fs::exists(path));
}

TEST(ExcelAgentTest, FailuresAreReported) {
  ExcelAgent agent;
  // The library writes the file only at the close; a full device must fail there, and a
  // device is never removed.
  EXPECT_FALSE(agent.WriteXlsxFile("/dev/full", {"a\tb"}));
  EXPECT_TRUE(fs::exists("/dev/full"));

  // A cell the library refuses fails the row.
  TemporaryFolder folder;
  ExcelWriter writer(folder / "rows.xlsx");
  ASSERT_TRUE(writer.WriteRow(0, "a"));
  EXPECT_FALSE(writer.WriteRow(1048576, "beyond the sheet's last row"));
  EXPECT_TRUE(writer.Close());
}

TEST(ExcelWriterTest, WithoutNameCreatesNothingAndWritesNoRow) {
  TemporaryFolder folder;
  {
    ExcelWriter writer("");
    EXPECT_FALSE(writer.HasWorkbook());
    EXPECT_FALSE(writer.WriteRow(0, "a"));
  }
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(ExcelWriterTest, DeleteOnCloseLeavesNoFile) {
  TemporaryFolder folder;
  const fs::path path = folder / "discarded.xlsx";
  {
    ExcelWriter writer(path);
    ASSERT_TRUE(writer.WriteRow(0, "a\tb"));
    writer.SetDeleteOnClose(true);
  }
  EXPECT_FALSE(fs::exists(path));

  // The destructor of a writer not asked to delete writes the workbook.
  {
    ExcelWriter writer(path);
    ASSERT_TRUE(writer.WriteRow(0, "kept"));
  }
  const Rows expected = {{"kept"}};
  EXPECT_EQ(ReadXlsxCells(path), expected);
}

}  // namespace
