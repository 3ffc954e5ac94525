#include "bench/CompareFilesJob.h"

#include <memory>
#include <system_error>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/HikakuTableSet.h"
#include "comparison/hikaku_kinds.h"
#include "datastore/conditions/CSyukeiItem.h"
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
  const auto& result = *static_cast<const CTotalDataHikaku*>(first.GetHikakuResult());
  if (result.GetRowCount() == 0) {
    error = "the comparison found nothing";
    return false;
  }
  std::vector<CVelmoraData*> pages;
  for (const auto& page : m_pages) {
    pages.push_back(page.get());
  }
  const CSyukeiItem& condition = first.GetHikakuItem();
  int shown = result.GetRowCount();
  if (m_condition.kind == HIKAKU_PAIR) {
    shown = result.GetItemCount(0);
  } else if (m_condition.kind == HIKAKU_INCS) {
    pages.resize(2);  // the target and the base
  }
  const std::unique_ptr<CTotalTableHikaku> model = MakeHikakuTableModel(first);
  model->SetData(pages, 0);
  model->SetDisplayCount(m_condition.top > 0 ? m_condition.top : shown);
  const std::string timeStamp = data.timeStamp.empty() ? GetTimeStamp() : data.timeStamp;
  const fs::path folder = Output(data);
  fs::path failed;
  const bool oneSubstance = m_condition.kind == HIKAKU_INCS && condition.m_nIncsMatter >= 0;
  const bool written =
      oneSubstance ? model->OutputIncsMatterCsv(folder, timeStamp, failed) &&
                         model->OutputIncsMatterExcel(folder, timeStamp, failed)
                   : model->OutputCsv(folder, timeStamp, failed) &&
                         model->OutputExcel(folder, timeStamp, failed);
  if (!written) {
    error = "cannot write " + failed.string();
    return false;
  }
  return true;
}

void CompareFilesJob::Teardown(const BenchData& data) {
  if (data.out.empty()) {
    std::error_code ignored;
    fs::remove_all(Output(data), ignored);
  }
}
