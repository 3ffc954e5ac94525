// The order of the written records: the page's list order, and the facility list's order
// when the page shows facilities; the main sheet written alone; and the statistics file's
// one unit text.
#include <gtest/gtest.h>

#include "export_fixture.h"

namespace fs = std::filesystem;
using namespace output_test;

namespace {

std::string JoinLines(const std::vector<std::string>& lines, const std::vector<int>& order) {
  std::string text;
  for (int index : order) {
    text += lines[index] + "\r\n";
  }
  return text;
}

void SetRowListOrder(CVelmoraData& store, const std::vector<int>& rows) {
  std::vector<CDataListEntry> list;
  for (int row : rows) {
    list.push_back({row, 1, 0});
  }
  store.ReplaceRowList(std::move(list));
}

COutputSettings ListOrderRequest(int kind) {
  COutputSettings request;
  request.m_nKind = kind;
  request.m_nSelection = OUTPUT_SELECT_CHECKED;
  request.m_nOrder = OUTPUT_ORDER_LIST;
  return request;
}

// After a sort, rows 3 (C), 1 (A), 2 (B), 0 (A): the main sheet follows the first appearance
// of each facility, the attachment lines follow the list, the industry lines come with their
// facility. C's main-sheet line is the file's last, without CR LF; it must get one.
TEST(ExportOrderTest, BasicFilesFollowTheListAfterASort) {
  CVelmoraData store;
  LoadFixture(store, 2015);
  SetRowListOrder(store, {3, 1, 2, 0});
  TemporaryFolder folder;
  COutputSettings request = ListOrderRequest(OUTPUT_BASIC);
  request.m_szPath = {folder / "main.txt", folder / "attachment.txt", folder / "industries.txt"};
  ASSERT_EQ(RunExport(store, request), JOB_DONE);

  const fs::path input = YearFolder(2015);
  EXPECT_EQ(ReadFile(request.m_szPath[0]),
            JoinLines(SplitLines(ReadFile(input / "youshiki.csv")), {2, 0, 1}));
  EXPECT_EQ(ReadFile(request.m_szPath[1]),
            JoinLines(SplitLines(ReadFile(input / "besshi.csv")), {3, 1, 2, 0}));
  EXPECT_EQ(ReadFile(request.m_szPath[2]),
            JoinLines(SplitLines(ReadFile(input / "tagyousyu.csv")), {2, 0, 1}));
}

TEST(ExportOrderTest, MergedFileFollowsTheList) {
  CVelmoraData store;
  LoadFixture(store, 2023);
  SetRowListOrder(store, {3, 1, 2, 0});
  TemporaryFolder folder;
  COutputSettings request = ListOrderRequest(OUTPUT_MERGED);
  request.m_szPath[0] = folder / "merged.txt";
  ASSERT_EQ(RunExport(store, request), JOB_DONE);
  // Line 0 of the expected file is its header; line r + 1 the record of row r.
  const std::vector<std::string> expected =
      SplitLines(ReadFile(YearFolder(2023) / "expected" / "tougo.txt"));
  EXPECT_EQ(ReadFile(request.m_szPath[0]), JoinLines(expected, {4, 2, 3, 1}));
}

// The facility list asks for the main sheet alone; the facilities shown in the order C, A, B
// are written in that order, whatever order the row list has.
TEST(ExportOrderTest, MainSheetFromTheFacilityListFollowsTheFacilityList) {
  for (const int format : {OUTPUT_FORMAT_TEXT, OUTPUT_FORMAT_XLSX}) {
    SCOPED_TRACE(format);
    CVelmoraData store;
    LoadFixture(store, 2015);
    store.ReplacePlantList({{3, 1, 0}, {0, 1, 0}, {2, 1, 0}});
    CheckAllRows(store);  // the frame carries the facility checks over to the rows
    TemporaryFolder folder;
    COutputSettings request = ListOrderRequest(OUTPUT_BASIC);
    request.m_nFormat = format;
    request.m_szPath[0] = folder / (format == OUTPUT_FORMAT_XLSX ? "main.xlsx" : "main.txt");
    ASSERT_EQ(RunExport(store, request), JOB_DONE);
    const std::string expected =
        JoinLines(SplitLines(ReadFile(YearFolder(2015) / "youshiki.csv")), {2, 0, 1});
    if (format == OUTPUT_FORMAT_TEXT) {
      EXPECT_EQ(ReadFile(request.m_szPath[0]), expected);
    } else {
      EXPECT_EQ(ReadXlsxCells(request.m_szPath[0]), CsvCells(expected));
    }
  }
}

// The attachment and industries files are written together or not at all: a request that
// lacks either path gets the main sheet alone, and the other named file is not created.
TEST(ExportOrderTest, MainSheetAloneWhenAnAttachmentOrIndustriesPathIsMissing) {
  for (const int missing : {1, 2}) {
    SCOPED_TRACE(missing);
    CVelmoraData store;
    LoadFixture(store, 2015);
    CheckAllRows(store);
    TemporaryFolder folder;
    COutputSettings request;
    request.m_nKind = OUTPUT_BASIC;
    request.m_szPath = {folder / "main.txt", folder / "attachment.txt",
                        folder / "industries.txt"};
    request.m_szPath[missing].clear();
    ASSERT_EQ(RunExport(store, request), JOB_DONE);
    EXPECT_EQ(ReadFile(request.m_szPath[0]),
              JoinLines(SplitLines(ReadFile(YearFolder(2015) / "youshiki.csv")), {0, 1, 2}));
    EXPECT_FALSE(fs::exists(folder / "attachment.txt"));
    EXPECT_FALSE(fs::exists(folder / "industries.txt"));
  }
}

TEST(ExportOrderTest, StatisticsUnitTextFollowsTheUnitsOfTheWrittenRows) {
  struct UnitCase {
    std::vector<int> checkedRows;
    const char* unitText;
  };
  // Row 1 is the dioxins line (unit 2); the others are in kilograms.
  const UnitCase cases[] = {
      {{2, 3}, "(kg)"},
      {{1}, "(mg-TEQ)"},
      {{0, 1, 2}, "(kg(ダイオキシン類はmg-TEQ))"},
  };
  for (const UnitCase& test : cases) {
    SCOPED_TRACE(test.unitText);
    CVelmoraData store;
    LoadFixture(store, 2015);
    for (int row : test.checkedRows) {
      store.SetRowListValue(LIST_CHECKED, row, 1);
    }
    TemporaryFolder folder;
    COutputSettings request;
    request.m_nKind = OUTPUT_STATISTICS;
    request.m_nSelection = OUTPUT_SELECT_CHECKED;
    request.m_szPath[0] = folder / "statistics.txt";
    ASSERT_EQ(RunExport(store, request), JOB_DONE);
    const auto rows = CsvCells(ReadFile(request.m_szPath[0]));
    ASSERT_EQ(rows.size(), test.checkedRows.size());
    for (const auto& cells : rows) {
      ASSERT_GT(cells.size(), 14u);
      EXPECT_EQ(cells[14], test.unitText);  // column 15 "単位"
    }
  }
}

}  // namespace
