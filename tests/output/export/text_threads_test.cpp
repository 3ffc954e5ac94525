// The text exports (merged, statistics and basic files) and the clipboard copies of a data set
// long enough to be cut into many ranges on the job's threads, ranges ending inside a
// facility's lines: on eight threads they give, byte for byte, what they give on one, in the
// store's order and in a list order that scatters each facility's rows. The workbooks of the
// same exports hold the text files' cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export_fixture.h"
#include "../../datastore/repeated_data_set.h"

namespace fs = std::filesystem;
using namespace output_test;

namespace {

constexpr int kYear = 2023;
// Three facilities of two, one and one rows per copy.
constexpr int kCopies = 6000;
constexpr int kRowsPerCopy = 4;

// The fixture's reference number is its lines' first 17 bytes; a copy's is the copy number and
// the number's tail, so that the copies follow each other in key order.
std::string CopyKey(int copy, const std::string& key) {
  return std::to_string(10000000 + copy) + key.substr(8);
}

// The fixture file's lines, each ending in CR LF (its last has no line end), repeated.
std::vector<std::string> RepeatedLines(const std::string& name, int copies = kCopies) {
  const std::vector<std::string> base = SplitLines(ReadFile(YearFolder(kYear) / name));
  std::vector<std::string> lines;
  for (int copy = 0; copy < copies; ++copy) {
    for (const std::string& line : base) {
      lines.push_back(CopyKey(copy, line) + "\r\n");
    }
  }
  return lines;
}

// The expected merged file of the fixture with its records repeated as the lines are.
std::string RepeatedMergedFile() {
  const std::vector<std::string> expected =
      SplitLines(ReadFile(YearFolder(kYear) / "expected" / "tougo.txt"));
  std::string text = expected[0] + "\r\n";
  for (int copy = 0; copy < kCopies; ++copy) {
    for (std::size_t record = 1; record < expected.size(); ++record) {
      // The record begins with the quoted reference number.
      text += '"' + CopyKey(copy, expected[record].substr(1)) + "\r\n";
    }
  }
  return text;
}

// Every row listed, checked and highlighted, in row order or scattered so that no two rows of
// a facility stand side by side.
void ListRows(CVelmoraData& store, bool scattered) {
  const int rows = store.GetRowCount();
  std::vector<CDataListEntry> list;
  for (int entry = 0; entry < rows; ++entry) {
    const int row = scattered ? static_cast<int>(entry * 7919LL % rows) : entry;
    list.push_back({row, 1, 1});
  }
  store.ReplaceRowList(std::move(list));
  store.SetSelectedRowCount(rows);
  std::vector<CDataListEntry> plants;
  for (int entry = 0; entry < store.GetPlantListCount(); ++entry) {
    plants.push_back({store.GetPlantListValue(LIST_ROW, entry), 1, 1});
  }
  store.ReplacePlantList(std::move(plants));
  store.SetSelectedPlantCount(store.GetPlantListCount());
}

// The checked rows' merged or statistics file, or their basic files (the main sheet alone when
// `plantsAlone`), in `folder`.
COutputSettings Request(int kind, int order, const fs::path& folder, bool plantsAlone = false,
                        int format = OUTPUT_FORMAT_TEXT) {
  COutputSettings request;
  request.m_nKind = kind;
  request.m_nSelection = OUTPUT_SELECT_CHECKED;
  request.m_nOrder = order;
  request.m_bHeader = 1;
  request.m_nFormat = format;
  const std::string extension = format == OUTPUT_FORMAT_XLSX ? ".xlsx" : ".txt";
  request.m_szPath[0] = folder / ((kind == OUTPUT_BASIC ? "youshiki" : "joined") + extension);
  if (kind == OUTPUT_BASIC && !plantsAlone) {
    request.m_szPath[1] = folder / ("besshi" + extension);
    request.m_szPath[2] = folder / ("tagyousyu" + extension);
  }
  return request;
}

// The text files of the export, one after the other.
std::string Exported(CVelmoraData& store, int kind, int order, const fs::path& folder,
                     bool plantsAlone = false) {
  const COutputSettings request = Request(kind, order, folder, plantsAlone);
  EXPECT_EQ(RunExport(store, request), JOB_DONE);
  EXPECT_EQ(store.GetProgress(), JOB_PROGRESS_MAX);
  std::string files;
  for (const fs::path& path : request.m_szPath) {
    if (!path.empty()) {
      files += ReadFile(path);
    }
  }
  return files;
}

std::string Copied(CVelmoraData& store, bool plantList) {
  EXPECT_TRUE(plantList ? store.StartCopyPlantList() : store.StartCopyRowList());
  EXPECT_EQ(WaitForJobEnd(store), JOB_DONE);
  EXPECT_EQ(store.GetProgress(), JOB_PROGRESS_MAX);
  std::string text;
  EXPECT_TRUE(store.TakeCopyText(text));
  return text;
}

// The fixture's files repeated in `data`, loaded.
void LoadRepeatedDataSet(CVelmoraData& store, const TemporaryFolder& data, int copies = kCopies) {
  fs::create_directory(data / std::to_string(kYear));
  fs::create_directory_symlink(DataFolder() / "csvfiles", data / "csvfiles");
  for (const char* name : {"youshiki.csv", "besshi.csv", "tagyousyu.csv"}) {
    WriteLines(data / std::to_string(kYear) / name, RepeatedLines(name, copies));
  }
  LoadDataSet(store, data.Path(), kYear);
  ASSERT_EQ(store.GetRowCount(), kRowsPerCopy * copies);
}

TEST(TextThreadsTest, ExportsAndCopiesGiveOnEightThreadsTheBytesTheyGiveOnOne) {
  const WorkThreadsGuard threads;
  const TemporaryFolder data;
  CVelmoraData store;
  LoadRepeatedDataSet(store, data);
  const TemporaryFolder out;

  for (const bool scattered : {false, true}) {
    ListRows(store, scattered);
    struct Case {
      const char* name;
      std::function<std::string()> run;
    };
    const Case cases[] = {
        {"merged, key order",
         [&] { return Exported(store, OUTPUT_MERGED, OUTPUT_ORDER_KEY, out.Path()); }},
        {"merged, list order",
         [&] { return Exported(store, OUTPUT_MERGED, OUTPUT_ORDER_LIST, out.Path()); }},
        {"statistics, list order",
         [&] { return Exported(store, OUTPUT_STATISTICS, OUTPUT_ORDER_LIST, out.Path()); }},
        {"basic, key order",
         [&] { return Exported(store, OUTPUT_BASIC, OUTPUT_ORDER_KEY, out.Path()); }},
        {"basic, list order",
         [&] { return Exported(store, OUTPUT_BASIC, OUTPUT_ORDER_LIST, out.Path()); }},
        {"basic main sheet alone, list order",
         [&] { return Exported(store, OUTPUT_BASIC, OUTPUT_ORDER_LIST, out.Path(), true); }},
        {"copy of the rows", [&] { return Copied(store, false); }},
        {"copy of the facilities", [&] { return Copied(store, true); }},
    };
    for (const Case& test : cases) {
      SCOPED_TRACE(std::string(test.name) + (scattered ? ", scattered list" : ""));
      platform::SetWorkThreads(1);
      const std::string onOne = test.run();
      platform::SetWorkThreads(8);
      const std::string onEight = test.run();
      ASSERT_GT(onOne.size(), 100000u);
      EXPECT_TRUE(onEight == onOne);
    }
  }
  // The store's order on eight threads is the fixture's expected file, repeated, and the basic
  // files are the loaded files' lines under their headers.
  EXPECT_TRUE(Exported(store, OUTPUT_MERGED, OUTPUT_ORDER_KEY, out.Path()) ==
              RepeatedMergedFile());
  Exported(store, OUTPUT_BASIC, OUTPUT_ORDER_KEY, out.Path());
  for (const char* name : {"youshiki", "besshi", "tagyousyu"}) {
    SCOPED_TRACE(name);
    const std::string file = ReadFile(out / (std::string(name) + ".txt"));
    std::string lines;
    for (const std::string& line : RepeatedLines(std::string(name) + ".csv")) {
      lines += line;
    }
    EXPECT_TRUE(file.substr(file.find("\r\n") + 2) == lines);
  }
}

// The sheet's rows formatted in several ranges on eight threads follow each other across the
// ranges' ends: each workbook holds, cell for cell, what the text file of the same export holds.
// Fewer copies than above: a reader of workbooks is slow.
TEST(WorkbookThreadsTest, WorkbooksFormattedInRangesHoldTheCellsOfTheTextFiles) {
  constexpr int kWorkbookCopies = 1500;
  const WorkThreadsGuard threads;
  const TemporaryFolder data;
  CVelmoraData store;
  LoadRepeatedDataSet(store, data, kWorkbookCopies);
  ListRows(store, true);
  platform::SetWorkThreads(8);
  const TemporaryFolder out;
  for (const int kind : {OUTPUT_MERGED, OUTPUT_BASIC}) {
    const COutputSettings text = Request(kind, OUTPUT_ORDER_LIST, out.Path());
    const COutputSettings workbook =
        Request(kind, OUTPUT_ORDER_LIST, out.Path(), false, OUTPUT_FORMAT_XLSX);
    ASSERT_EQ(RunExport(store, text), JOB_DONE);
    ASSERT_EQ(RunExport(store, workbook), JOB_DONE);
    EXPECT_EQ(store.GetProgress(), JOB_PROGRESS_MAX);
    for (std::size_t file = 0; file < std::size(text.m_szPath); ++file) {
      if (text.m_szPath[file].empty()) {
        continue;
      }
      SCOPED_TRACE(workbook.m_szPath[file].filename().string());
      const std::vector<std::vector<std::string>> cells = ReadXlsxCells(workbook.m_szPath[file]);
      ASSERT_GT(cells.size(), 4000u);  // the rows of several ranges
      EXPECT_TRUE(cells == CsvCells(ReadFile(text.m_szPath[file])));
    }
  }
}

}  // namespace
