/*
 * Runs the comparison once in Setup. Each timed run binds a HikakuTableSet to the loaded pages and
 * writes the table's two files. Output goes to --out, or else to a scratch subfolder that Teardown
 * removes after every run.
 */
#include "bench/CompareFilesJob.h"

#include <system_error>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/HikakuTableSet.h"
#include "datastore/helpers/number_helpers.h"

namespace fs = std::filesystem;

namespace {

fs::path Output(const BenchData& data) {
  return data.out.empty() ? data.scratch / "comparison" : data.out;
}

}  // namespace

bool CompareFilesJob::Setup(const BenchData& data, std::string& error) {
  if (!CompareJob::Setup(data, error)) {
    return false;
  }
  // m_bCompared limits the untimed comparison to the first Setup, and later setups reuse its
  // result.
  if (!m_bCompared) {
    if (!CompareJob::Run(data, error)) {
      return false;
    }
    m_bCompared = true;
  }
  std::error_code ignored;
  fs::create_directories(Output(data), ignored);
  return true;
}

bool CompareFilesJob::Run(const BenchData& data, std::string& error) {
  CVelmoraData& first = *m_pages.front();
  auto& result = *static_cast<CTotalDataHikaku*>(first.GetHikakuResult());
  if (result.GetRowCount() == 0) {
    error = "the comparison found nothing";
    return false;
  }
  std::vector<CVelmoraData*> pages;
  for (const auto& page : m_pages) {
    pages.push_back(page.get());
  }
  // The table as the result window holds it, its top N clamped as the window clamps it.
  HikakuTableSet table;
  table.SetData(pages);
  if (m_condition.top) {
    table.SetDisplayCount(*m_condition.top);
  }
  result.m_bOneFile = m_condition.oneFile ? 1 : 0;
  // Without --timestamp, each run stamps its files with its own time.
  const std::string timeStamp = data.timeStamp.empty() ? GetTimeStamp() : data.timeStamp;
  const fs::path folder = Output(data);
  fs::path failed;
  // The calls with false and then true write the table's two files. The first failure stops the
  // writing, and `failed` names the file.
  if (!table.WriteFiles(false, folder, timeStamp, failed) ||
      !table.WriteFiles(true, folder, timeStamp, failed)) {
    error = "cannot write " + failed.string();
    return false;
  }
  return true;
}

void CompareFilesJob::Teardown(const BenchData& data) {
  // Files written into --out are kept; only the scratch output is removed.
  if (data.out.empty()) {
    std::error_code ignored;
    fs::remove_all(Output(data), ignored);
  }
}
