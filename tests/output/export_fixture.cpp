/*
 * Loads fixture data sets into a store through its load job and runs exports as jobs, waiting on
 * both by polling the job state. While loading, the module folder points at the data folder, so
 * the code tables come from its csvfiles. The remaining helpers turn written files into lines and
 * CSV cells for comparison with expected output.
 */
#include "export_fixture.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "datastore/helpers/csv_reader.h"
#include "output/export/output_jobs.h"
#include "platform/cp932.h"
#include "platform/paths.h"
#include "platform/text_lines.h"

namespace fs = std::filesystem;

namespace output_test {

fs::path DataFolder() { return VELMORA_TEST_DATA; }

fs::path YearFolder(int year) { return DataFolder() / std::to_string(year); }

// Polls once a millisecond for at most 30000 rounds. On timeout the returned state can still be
// JOB_RUNNING, so a caller comparing it with JOB_DONE fails rather than hangs.
int WaitForJob(const CVelmoraData& store) {
  // (<chrono> cannot be compiled with the cp932 execution character set, hence usleep.)
  for (int waited = 0; store.GetJobState() == JOB_RUNNING && waited < 30000; ++waited) {
    ::usleep(1000);
  }
  return store.GetJobState();
}

void LoadFixture(CVelmoraData& store, int year) { LoadDataSet(store, DataFolder(), year); }

void LoadDataSet(CVelmoraData& store, const fs::path& dataFolder, int year) {
  const fs::path folder = dataFolder / std::to_string(year);
  // The code tables come from <dataFolder>/csvfiles, as from "csvfiles" beside the program.
  platform::SetModuleFolder(dataFolder);
  ASSERT_TRUE(store.StartLoad(folder / "youshiki.csv", folder / "besshi.csv",
                              folder / "tagyousyu.csv"));
  const int state = WaitForJob(store);
  // The folder is cleared only after the wait, so it stays set for the whole run of the load job.
  platform::SetModuleFolder({});
  CJobError error;
  store.GetJobError(error);
  ASSERT_EQ(state, JOB_DONE) << error.m_strFile << " line " << error.m_nLine << " code "
                             << error.m_nCode;
}

void CheckAllRows(CVelmoraData& store) {
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    store.SetRowListValue(LIST_CHECKED, entry, 1);
  }
}

int RunExport(CVelmoraData& store, const COutputSettings& request) {
  PrepareOutput(store, request);
  // A job that does not start gives -1 at once, without waiting.
  if (!StartOutput(store)) {
    return -1;
  }
  return WaitForJob(store);
}

std::string ReadFile(const fs::path& path) {
  std::string contents;
  platform::ReadWholeFile(path, contents);
  return contents;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  platform::LineReader reader(text);
  std::string_view line;
  while (reader.Next(line)) {
    lines.emplace_back(line);
  }
  return lines;
}


std::vector<std::vector<std::string>> CsvCells(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : SplitLines(text)) {
    std::vector<std::string> cells(static_cast<std::size_t>(std::max(0, CountCsvFields(line))));
    for (std::size_t index = 0; index < cells.size(); ++index) {
      GetCsvField(line, static_cast<int>(index), cells[index]);
    }
    // Trailing empty fields are dropped, so a line with fields a, b and two empty ones gives {a,
    // b}. A line of only empty fields still adds an empty row, which keeps one row per line.
    while (!cells.empty() && cells.back().empty()) {
      cells.pop_back();
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace output_test
