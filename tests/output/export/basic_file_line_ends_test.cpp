// A data set whose basic files end their lines in LF alone, or in CR LF on some lines and LF on
// others, works as the same data set in CR LF: the LF ends the line and is never data of its
// last field. The demo data of 2023 (its main sheet ends in 届出物質数, its attachment lines in
// 廃棄物の種類：18, its industry lines in 業種コード) is written in each line-end form; every job
// must give what it gives for CR LF, and the basic export writes each line with its own end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/conditions/ESearchMode.h"
#include "datastore/store/CMatterAmountCache.h"
#include "datastore/store/EViewMode.h"
#include "export_fixture.h"

namespace fs = std::filesystem;
using namespace output_test;

namespace {

constexpr int kYear = 2023;
// The waste kinds' table lists 01 to 18; kind 18 (その他) is its last record.
constexpr int kWasteKind18 = 17;

// The end each line of a file gets: line 0, 1, ... as the case's pattern says, over again.
struct LineEndCase {
  const char* name;
  std::vector<const char*> ends;
};

const LineEndCase kCases[] = {
    {"CrLf", {"\r\n"}},
    {"Lf", {"\n"}},
    {"Mixed", {"\n", "\r\n", "\r\n", "\n"}},
};

// The lines of a file, each with its own end.
std::vector<std::string> LinesWithEnds(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, next - start));
    start = next;
  }
  return lines;
}

std::string WithoutEnd(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
    line.pop_back();
  }
  return line;
}

// The demo data set of the year with every line ended as the case says, in `folder`/<year>/,
// and the code tables in `folder`/csvfiles.
void WriteDataSet(const LineEndCase& lineEnds, const fs::path& folder) {
  const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
  fs::create_directory_symlink(data / "csvfiles", folder / "csvfiles");
  const fs::path demo = data / "demo" / std::to_string(kYear);
  const fs::path year = folder / std::to_string(kYear);
  fs::create_directories(year);
  for (const char* name : {"youshiki", "besshi", "tagyousyu"}) {
    std::string text;
    std::size_t line = 0;
    for (const std::string& read :
         LinesWithEnds(ReadFile(demo / (std::to_string(kYear) + "_" + name + ".csv")))) {
      text += WithoutEnd(read) + lineEnds.ends[line++ % lineEnds.ends.size()];
    }
    std::ofstream(year / (std::string(name) + ".csv"), std::ios::binary) << text;
  }
}

// What the import built, apart from the line offsets (which the line ends move): every row,
// the index entries, every field as the windows and prints read it, what the analyses keep.
std::vector<std::string> ImportResult(const CVelmoraData& store) {
  std::vector<std::string> result{std::to_string(store.GetDataYear()),
                                  std::to_string(store.GetCountWarning()),
                                  std::to_string(store.GetPlantListCount())};
  std::string text;
  for (int row = 0; row < store.GetRowCount(); ++row) {
    store.GetRowKey(ROW_KEY, row, text);
    for (int kind = ROW_ATTACH_NO; kind <= ROW_HIT; ++kind) {
      text += ' ' + std::to_string(store.GetRowValue(kind, row));
    }
    result.push_back(text);
  }
  for (int record = 0; record < store.GetPlantCount(); ++record) {
    for (const int kind : {PLANTIDX_PREF, PLANTIDX_CITY}) {
      store.GetPlantIndexText(kind, record, text);
      result.push_back(text);
    }
    for (const int kind : {PLANTIDX_FIRST_MATTER, PLANTIDX_MATTER_COUNT, PLANTIDX_COLUMNS}) {
      result.push_back(std::to_string(store.GetPlantIndexValue(kind, record)));
    }
    for (int column = 0; column < store.GetPlantIndexValue(PLANTIDX_COLUMNS, record); ++column) {
      store.GetPlantField(record, column, 1024, text);
      result.push_back(text);
    }
  }
  const CMatterAmountCache& kept = store.MatterAmountsInJob();
  for (int record = 0; record < store.GetMatterCount(); ++record) {
    const int columns = store.GetMatterIndexValue(MATTERIDX_COLUMNS, record);
    result.push_back(std::to_string(columns));
    for (int column = 0; column < columns; ++column) {
      store.GetMatterField(record, column, 1024, text);
      result.push_back(text);
    }
    double amounts[AMOUNT_COUNT];
    kept.ReadAmounts(record, amounts);
    for (const double amount : amounts) {
      result.push_back(std::to_string(amount));
    }
    result.push_back(std::to_string(kept.Substance(record)) + (kept.IsMgTeq(record) ? " teq" : ""));
  }
  for (int record = 0; record < store.GetIndustryCount(); ++record) {
    for (int column = 0; column < 3; ++column) {
      store.GetIndustryField(record, column, 1024, text);
      result.push_back(text);
    }
  }
  return result;
}

// The copy of every line of one list, as the clipboard gets it.
std::string CopyWholeList(CVelmoraData& store, bool plantList) {
  const int count = plantList ? store.GetPlantListCount() : store.GetRowListCount();
  for (int entry = 0; entry < count; ++entry) {
    if (plantList) {
      store.SetPlantListValue(LIST_SELECTED, entry, 1);
    } else {
      store.SetRowListValue(LIST_SELECTED, entry, 1);
    }
  }
  if (plantList) {
    store.SetSelectedPlantCount(count);
  } else {
    store.SetSelectedRowCount(count);
  }
  EXPECT_TRUE(plantList ? store.StartCopyPlantList() : store.StartCopyRowList());
  EXPECT_EQ(WaitForJob(store), JOB_DONE);
  std::string text;
  EXPECT_TRUE(store.TakeCopyText(text));
  return text;
}

// The rows a new search for attachment lines of waste kind 18 keeps.
std::vector<int> WasteKind18Rows(CVelmoraData& store) {
  CSearchItem& conditions = store.GetSearchItem();
  for (int record = 0; record < conditions.m_mstWaste.m_nRecords; ++record) {
    conditions.m_mstWaste.SetSelected(record, record == kWasteKind18);
  }
  EXPECT_TRUE(store.StartSearch(SEARCH_NEW, VIEWMODE_MATTER));
  EXPECT_EQ(WaitForJob(store), JOB_DONE);
  std::vector<int> rows;
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    rows.push_back(store.GetRowListValue(LIST_ROW, entry));
  }
  return rows;
}

// Everything the jobs give for one data set, the texts as their lines with their ends: the
// import, the copies of both whole lists, the text files of the exports and the rows of the
// basic workbooks with their cells joined by TAB, then the rows a search keeps.
struct JobResults {
  int rows = 0;
  std::vector<std::string> import;
  std::vector<std::string> copiedRows;
  std::vector<std::string> copiedFacilities;
  std::array<std::vector<std::string>, 3> basic;
  std::vector<std::string> merged;
  std::vector<std::string> statistics;
  std::array<std::vector<std::string>, 3> basicCells;
  std::vector<int> wasteKind18Rows;
};

std::vector<std::string> SheetRows(const fs::path& workbook) {
  std::vector<std::string> rows;
  for (const std::vector<std::string>& cells : ReadXlsxCells(workbook)) {
    std::string row;
    for (const std::string& cell : cells) {
      row += cell + '\t';
    }
    rows.push_back(row);
  }
  return rows;
}

// Empty when the lines are equal, else the first difference: a whole data set would drown the
// report.
std::string FirstDifference(const std::vector<std::string>& actual,
                            const std::vector<std::string>& expected) {
  for (std::size_t line = 0; line < std::min(actual.size(), expected.size()); ++line) {
    if (actual[line] != expected[line]) {
      return "line " + std::to_string(line) + ": [" + actual[line] + "] where [" +
             expected[line] + "] is due";
    }
  }
  if (actual.size() != expected.size()) {
    return std::to_string(actual.size()) + " lines where " + std::to_string(expected.size()) +
           " are due";
  }
  return {};
}

void Export(CVelmoraData& store, int kind, int format, const std::array<fs::path, 3>& paths) {
  COutputSettings request;
  request.m_nKind = kind;
  request.m_nSelection = OUTPUT_SELECT_NOTIFICATION;
  request.m_nOrder = OUTPUT_ORDER_KEY;
  request.m_bHeader = 1;
  request.m_nFormat = format;
  for (std::size_t file = 0; file < paths.size(); ++file) {
    request.m_szPath[file] = paths[file];
  }
  ASSERT_EQ(RunExport(store, request), JOB_DONE);
}

JobResults RunJobs(const fs::path& folder) {
  JobResults results;
  CVelmoraData store;
  LoadDataSet(store, folder, kYear);
  results.rows = store.GetRowCount();
  results.import = ImportResult(store);
  results.copiedRows = LinesWithEnds(CopyWholeList(store, false));
  results.copiedFacilities = LinesWithEnds(CopyWholeList(store, true));

  CheckAllRows(store);
  const TemporaryFolder out;
  const std::array<fs::path, 3> basic = {out / "youshiki.txt", out / "besshi.txt",
                                         out / "tagyousyu.txt"};
  Export(store, OUTPUT_BASIC, OUTPUT_FORMAT_TEXT, basic);
  for (std::size_t file = 0; file < basic.size(); ++file) {
    results.basic[file] = LinesWithEnds(ReadFile(basic[file]));
  }
  const std::array<fs::path, 3> workbooks = {out / "youshiki.xlsx", out / "besshi.xlsx",
                                             out / "tagyousyu.xlsx"};
  Export(store, OUTPUT_BASIC, OUTPUT_FORMAT_XLSX, workbooks);
  for (std::size_t file = 0; file < workbooks.size(); ++file) {
    results.basicCells[file] = SheetRows(workbooks[file]);
  }
  Export(store, OUTPUT_MERGED, OUTPUT_FORMAT_TEXT, {out / "tougo.txt"});
  results.merged = LinesWithEnds(ReadFile(out / "tougo.txt"));
  Export(store, OUTPUT_STATISTICS, OUTPUT_FORMAT_TEXT, {out / "tokei.txt"});
  results.statistics = LinesWithEnds(ReadFile(out / "tokei.txt"));

  results.wasteKind18Rows = WasteKind18Rows(store);
  return results;
}

TEST(BasicFileLineEnds, EveryJobGivesForLfLinesWhatItGivesForCrLfLines) {
  const TemporaryFolder crLfFolder;
  WriteDataSet(kCases[0], crLfFolder.Path());
  const JobResults expected = RunJobs(crLfFolder.Path());
  // The demo data has lines of waste kind 18 and lines without it.
  ASSERT_GT(expected.wasteKind18Rows.size(), 1u);
  ASSERT_LT(expected.wasteKind18Rows.size(), static_cast<std::size_t>(expected.rows));

  for (const LineEndCase& lineEnds : kCases) {
    SCOPED_TRACE(lineEnds.name);
    const TemporaryFolder folder;
    WriteDataSet(lineEnds, folder.Path());
    const JobResults results = RunJobs(folder.Path());
    EXPECT_EQ(FirstDifference(results.import, expected.import), "");
    EXPECT_EQ(results.wasteKind18Rows, expected.wasteKind18Rows);
    EXPECT_EQ(FirstDifference(results.copiedRows, expected.copiedRows), "");
    EXPECT_EQ(FirstDifference(results.copiedFacilities, expected.copiedFacilities), "");
    EXPECT_EQ(FirstDifference(results.merged, expected.merged), "");
    EXPECT_EQ(FirstDifference(results.statistics, expected.statistics), "");

    const char* const names[] = {"youshiki", "besshi", "tagyousyu"};
    for (std::size_t file = 0; file < results.basic.size(); ++file) {
      SCOPED_TRACE(names[file]);
      EXPECT_EQ(FirstDifference(results.basicCells[file], expected.basicCells[file]), "");
      // The text file holds the lines in the order it holds them for CR LF, each as the
      // loaded file holds it, with its own end.
      std::vector<std::string> written = results.basic[file];
      std::vector<std::string> withoutEnds = expected.basic[file];
      ASSERT_EQ(written.size(), withoutEnds.size());
      for (std::size_t line = 0; line < written.size(); ++line) {
        withoutEnds[line] = WithoutEnd(withoutEnds[line]);
        EXPECT_EQ(WithoutEnd(written[line]), withoutEnds[line]) << line;
      }
      // (The first line is the header, which the program writes.)
      written.erase(written.begin());
      std::vector<std::string> loaded = LinesWithEnds(
          ReadFile(folder.Path() / std::to_string(kYear) / (std::string(names[file]) + ".csv")));
      std::sort(written.begin(), written.end());
      std::sort(loaded.begin(), loaded.end());
      EXPECT_EQ(FirstDifference(written, loaded), "");
    }
  }
}

}  // namespace
