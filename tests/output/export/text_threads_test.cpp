// The text exports (merged, statistics and basic files) and the clipboard copies of a data set
// long enough to be cut into many ranges on the job's threads, ranges ending inside a
// facility's lines: on eight threads they give, byte for byte, what they give on one, in the
// store's order and in a list order that scatters each facility's rows. The workbooks of the
// same exports hold the text files' cells. The jobs keep their bytes while the thread count is
// set anew under them, go on with fewer threads when no further can be started and fail with
// the out-of-memory error when memory runs out for one; a workbook's compression threads are
// among the job's threads, not beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "../../datastore/job_thread_faults.h"
#include "../../datastore/repeated_data_set.h"
#include "export_fixture.h"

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

// The files of the export, one after the other.
std::string Exported(CVelmoraData& store, int kind, int order, const fs::path& folder,
                     bool plantsAlone = false, int format = OUTPUT_FORMAT_TEXT) {
  const COutputSettings request = Request(kind, order, folder, plantsAlone, format);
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
  EXPECT_TRUE(Exported(store, OUTPUT_MERGED, OUTPUT_ORDER_KEY, out.Path()) == RepeatedMergedFile());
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

// The jobs that format text or sheet rows on their threads: each runs to its end state, and
// gives what it wrote (a workbook's cells) or copied.
struct ThreadedJob {
  const char* name;
  std::function<int()> run;
  std::function<std::string()> result;
};

std::vector<ThreadedJob> ThreadedJobs(CVelmoraData& store, const fs::path& out) {
  const auto exported = [&store, out](const char* name, COutputSettings request) {
    return ThreadedJob{name, [&store, request] { return RunExport(store, request); },
                       [request] {
                         // Text byte for byte; a workbook cell for cell.
                         std::string files;
                         for (const fs::path& path : request.m_szPath) {
                           if (path.empty() || !fs::exists(path)) {
                             continue;
                           }
                           if (request.m_nFormat != OUTPUT_FORMAT_XLSX) {
                             files += ReadFile(path);
                             continue;
                           }
                           for (const std::vector<std::string>& row : ReadXlsxCells(path)) {
                             for (const std::string& cell : row) {
                               files += cell + '\t';
                             }
                             files += '\n';
                           }
                         }
                         return files;
                       }};
  };
  const auto copied = [&store](const char* name, bool plantList) {
    return ThreadedJob{
        name,
        [&store, plantList] {
          EXPECT_TRUE(plantList ? store.StartCopyPlantList() : store.StartCopyRowList());
          return WaitForJobEnd(store);
        },
        [&store] {
          std::string text;
          store.TakeCopyText(text);
          return text;
        }};
  };
  return {
      exported("merged, list order", Request(OUTPUT_MERGED, OUTPUT_ORDER_LIST, out)),
      exported("statistics, list order", Request(OUTPUT_STATISTICS, OUTPUT_ORDER_LIST, out)),
      exported("basic, key order", Request(OUTPUT_BASIC, OUTPUT_ORDER_KEY, out)),
      exported("basic workbooks, list order",
               Request(OUTPUT_BASIC, OUTPUT_ORDER_LIST, out, false, OUTPUT_FORMAT_XLSX)),
      copied("copy of the rows", false),
      copied("copy of the facilities", true),
  };
}

// The threaded jobs on a data set of many ranges, its list scattered.
class ThreadedJobsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadRepeatedDataSet(m_store, m_data, 1500);
    ListRows(m_store, true);
  }

  const WorkThreadsGuard m_threads;
  const TemporaryFolder m_data;
  CVelmoraData m_store;
  const TemporaryFolder m_out;
};

// Each job sizes what its threads keep by the threads it has: set anew at any moment, the
// thread count changes how many do the work, never the bytes.
TEST_F(ThreadedJobsTest, JobsKeepTheirBytesWhileTheThreadCountIsSetAnew) {
  for (const ThreadedJob& job : ThreadedJobs(m_store, m_out.Path())) {
    SCOPED_TRACE(job.name);
    platform::SetWorkThreads(1);
    ASSERT_EQ(job.run(), JOB_DONE);
    const std::string onOne = job.result();
    ASSERT_GT(onOne.size(), 10000u);
    const ChangingThreadCount changing;
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(run);
      ASSERT_EQ(job.run(), JOB_DONE) << JobErrorOf(m_store).m_nCode;
      EXPECT_TRUE(job.result() == onOne);
    }
  }
}

// A thread that cannot be started leaves the work to fewer; memory running out for one ends
// the job with the out-of-memory error, its threads ended, and nothing written or copied.
TEST_F(ThreadedJobsTest, AThreadThatCannotStartLeavesFewerOrFailsTheJobForWantOfMemory) {
  platform::SetWorkThreads(8);
  for (const ThreadedJob& job : ThreadedJobs(m_store, m_out.Path())) {
    ASSERT_EQ(job.run(), JOB_DONE);
    const std::string whole = job.result();
    // The facilities' copy has few ranges: it starts three threads.
    for (const int failingStart : {0, 2}) {
      SCOPED_TRACE(std::string(job.name) + ", start " + std::to_string(failingStart));
      {
        const FailingThreadStart failing(failingStart, false);
        EXPECT_EQ(job.run(), JOB_DONE);
        EXPECT_TRUE(job.result() == whole);
      }
      for (const fs::directory_entry& file : fs::directory_iterator(m_out.Path())) {
        fs::remove(file.path());
      }
      const FailingThreadStart failing(failingStart, true);
      EXPECT_EQ(job.run(), JOB_ERROR);
      EXPECT_EQ(JobErrorOf(m_store).m_nCode, JOBERR_MEMORY);
      EXPECT_TRUE(job.result().empty());
      EXPECT_TRUE(fs::is_empty(m_out.Path()));
    }
  }
}

// The sheet's compression threads are among the job's threads: with the threads that format
// the rows they are as many as the job may use, none beside them, while one workbook is
// written or three are open at once.
TEST_F(ThreadedJobsTest, WorkbookCompressionAndFormattingTogetherUseTheJobsThreads) {
  for (const int kind : {OUTPUT_MERGED, OUTPUT_BASIC}) {
    for (const int count : {1, 2, 3, 8}) {
      SCOPED_TRACE((kind == OUTPUT_BASIC ? "basic, " : "merged, ") + std::to_string(count));
      platform::SetWorkThreads(count);
      // The job's own thread, then those it starts.
      std::atomic<int> most{1};
      platform::SetJobThreadStartCheck(
          [&](int running) { most = std::max(most.load(), running + 2); });
      const int state = RunExport(
          m_store, Request(kind, OUTPUT_ORDER_LIST, m_out.Path(), false, OUTPUT_FORMAT_XLSX));
      platform::SetJobThreadStartCheck({});
      EXPECT_EQ(state, JOB_DONE);
      EXPECT_EQ(most.load(), count);
    }
  }
}

}  // namespace
