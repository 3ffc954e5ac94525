/*
 * Holds the bound result and its table canvas, and moves the bands' state into the result at the
 * points the window calls. The titles go in on any button, the output columns before the output
 * dialog, and the format, unit choice and top N after OK. Sort reorders the result itself; the
 * canvas blocks read their rows at every drawing, so the next drawing shows the new order.
 */
#include "aggregation/SyukeiResultWindowModel.h"

#include "aggregation/CTotalDataSyukei.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "output/export/SyukeiCsvOutModel.h"

void SyukeiResultWindowModel::SetupResult(CTotalDataSyukei& result) {
  m_pResult = &result;
  // The canvas rebuilds its blocks and resets the top N to every item.
  m_canvas.SetResult(result);
  for (int column = 0; column < SYUKEI_COLUMN_COUNT; ++column) {
    // The output-column checks start from the result's own column flags.
    m_columnChecks[static_cast<std::size_t>(column)] = result.m_bColumns[column];
  }
}

const char* SyukeiResultWindowModel::GetFirstColumnCaption() const {
  switch (m_canvas.GetKind()) {
    case SYUKEI_INDUSTRY:
      return "主たる業種";
    case SYUKEI_MATTER:
      return "第一種指定化学物質";
    default:
      return "排出先";
  }
}

std::string SyukeiResultWindowModel::GetTitle1() const {
  return m_pResult != nullptr ? m_pResult->m_strTitle : std::string();
}

std::string SyukeiResultWindowModel::GetTitle2() const {
  char text[64];
  // With no result bound, the year prints as 0.
  std::snprintf(text, sizeof text, "排出年度：%4d年度", m_pResult != nullptr ? m_pResult->m_nYear : 0);
  return text;
}

void SyukeiResultWindowModel::TakeBandState(
    const std::string& title1, const std::string& title2,
    const std::array<int, SYUKEI_COLUMN_COUNT>& columnChecks) {
  m_columnChecks = columnChecks;
  if (m_pResult != nullptr) {
    m_pResult->m_strTitle1 = title1;
    m_pResult->m_strTitle2 = title2;
  }
}

void SyukeiResultWindowModel::Sort(int direction, int key) {
  if (m_pResult != nullptr) {
    // The kind comes from the canvas, which took it from the condition in SetupResult.
    m_pResult->Sort(m_canvas.GetKind(), direction, key);
  }
}

ResultOutputRequest SyukeiResultWindowModel::BeginOutput() {
  if (m_pResult == nullptr) {
    return {};
  }
  for (int column = 0; column < SYUKEI_COLUMN_COUNT; ++column) {
    // The checks are copied before the dialog opens; a cancel leaves them in the result.
    m_pResult->m_bColumns[column] = m_columnChecks[static_cast<std::size_t>(column)];
  }
  const CSyukeiItem* condition = m_pResult->GetCondition();
  return AreaOutputRequest(condition != nullptr ? condition->m_nArea : AREA_NATION,
                           m_pResult->GetAreaCount());
}

void SyukeiResultWindowModel::ApplyOutputChoice(int format, int unitChoice) {
  if (m_pResult == nullptr) {
    return;
  }
  // Any format other than 1 counts as CSV. A hidden unit choice (-1) gives 0, just like any other
  // choice except one file.
  m_pResult->m_bExcel = format == 1 ? 1 : 0;
  m_pResult->m_bOneFile = unitChoice == SyukeiCsvOutModel::UNIT_ONE_FILE ? 1 : 0;
  // This is the canvas's clamped top N, not necessarily the value the sort band asked for.
  m_pResult->m_nDisplayCount = m_canvas.GetDisplayCount();
}

bool SyukeiResultWindowModel::WriteFiles(const std::filesystem::path& folder,
                                         const std::string& timeStamp,
                                         std::filesystem::path& failedFile) const {
  // Without a bound result, this returns false and leaves `failedFile` untouched.
  return m_pResult != nullptr && m_pResult->WriteFiles(folder, timeStamp, failedFile);
}
