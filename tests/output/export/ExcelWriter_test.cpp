// The workbook writer: the cells a reader sees are those of a workbook the xlsx library writes
// whole, over many compressed pieces too, and a cancel while the workbook is closed leaves no
// file.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <string>
#include <vector>

#include "datastore/store/EInsideClassException.h"
#include "export_fixture.h"
#include "output/export/CExcelOutputFile.h"
#include "output/export/ExcelWriter.h"
#include "platform/work_chunks.h"

namespace fs = std::filesystem;
using namespace output_test;

namespace {

// The same rows written by the xlsx library alone, every line cut at its TABs.
void WriteWithLibrary(const fs::path& path, const std::vector<std::string>& lines) {
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
  ASSERT_NE(workbook, nullptr);
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);
  for (std::size_t row = 0; row < lines.size(); ++row) {
    std::string_view line = lines[row];
    for (lxw_col_t column = 0;; ++column) {
      const std::size_t tab = line.find('\t');
      const std::string cell(line.substr(0, tab));
      worksheet_write_string(worksheet, static_cast<lxw_row_t>(row), column, cell.c_str(), nullptr);
      if (tab == std::string_view::npos) {
        break;
      }
      line.remove_prefix(tab + 1);
    }
  }
  ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
}

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(ExcelWriterTest, ReadersSeeTheCellsTheLibraryWouldWrite) {
  std::vector<std::string> lines = {
      "",  // rows and columns before the first cell
      "\t\tfirst cell in C2",
      "a&b<c>d\"e'f\tTAB-free\r\ncontrol\x01\x1f\x7f",
      " leading\ttrailing \t\ttab\tinside\n",  // space at either end is kept
      Utf8(u8"北海道\tｿ\t①"),
      "",
      "after an empty row\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tcolumn AB",
      std::string(32767, 'x') + "\t" + std::string("cut at\0 a NUL", 14),
  };
  // Enough rows for the sheet to be compressed in many pieces side by side.
  for (int row = 0; row < 5000; ++row) {
    std::string text = Utf8(u8"事業所");
    for (int word = 0; word < 60; ++word) {
      text += " " + std::to_string(row * word);
    }
    lines.push_back(std::to_string(row) + "\t" + text + "\t" +
                    std::string(static_cast<std::size_t>(row % 50), 'y'));
  }
  lines.back() += "\tthe last cell";
  TemporaryFolder folder;
  const fs::path expected = folder / "library.xlsx";
  WriteWithLibrary(expected, lines);
  for (const int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    platform::SetWorkThreads(threads);
    const fs::path written = folder / "written.xlsx";
    {
      ExcelWriter writer(written);
      for (std::size_t row = 0; row < lines.size(); ++row) {
        ASSERT_TRUE(writer.WriteRow(static_cast<int>(row), lines[row])) << row;
      }
      ASSERT_TRUE(writer.Close());
    }
    EXPECT_EQ(ReadXlsxCells(written), ReadXlsxCells(expected));
  }
  platform::SetWorkThreads(0);
}

TEST(ExcelWriterTest, CellsBeyondASheetAreRefused) {
  TemporaryFolder folder;
  ExcelWriter writer(folder / "refused.xlsx");
  EXPECT_FALSE(writer.WriteRow(0, std::string(32768, 'x')));
  std::string characters;
  for (int count = 0; count < 32767; ++count) {
    characters += Utf8(u8"あ");
  }
  EXPECT_TRUE(writer.WriteRow(1, characters));  // characters count, not bytes
  EXPECT_FALSE(writer.WriteRow(2, std::string(16384, '\t') + "column XFE"));
  EXPECT_FALSE(writer.WriteRow(1048576, "row 1048577"));
  EXPECT_TRUE(writer.WriteRow(1048575, "row 1048576"));
  EXPECT_TRUE(writer.Close());
}

// The export's file sees the job's cancel at every step of the close; the job then discards
// it, as it discards every file of a job that ends early.
TEST(ExcelWriterTest, ACancelWhileTheWorkbookIsClosedLeavesNoFile) {
  TemporaryFolder folder;
  const fs::path path = folder / "cancelled.xlsx";
  bool closing = false;
  int asked = 0;
  CExcelOutputFile file(path, [&] {
    if (closing && ++asked == 2) {
      throw INSIDE_CANCEL;
    }
  });
  ASSERT_TRUE(file.Open());
  for (int row = 0; row < 30000; ++row) {
    ASSERT_TRUE(file.WriteRecord({std::to_string(row), "a record of several fields", "x"}));
  }
  closing = true;
  EXPECT_THROW(file.Close(), EInsideClassException);
  file.Discard();
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
