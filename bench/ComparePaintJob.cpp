#include "bench/ComparePaintJob.h"

#include "comparison/CTotalDataHikaku.h"
#include "platform/RecordingDrawingContext.h"

namespace {

constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 1000;

}  // namespace

bool ComparePaintJob::Setup(const BenchData& data, std::string& error) {
  if (m_table != nullptr) {
    return true;  // the comparison is made once; the runs only scroll and paint
  }
  if (!CompareJob::Setup(data, error) || !CompareJob::Run(data, error)) {
    return false;
  }
  std::vector<CVelmoraData*> pages;
  for (const auto& page : m_pages) {
    pages.push_back(page.get());
  }
  const auto* result = static_cast<const CTotalDataHikaku*>(pages.front()->GetHikakuResult());
  if (result == nullptr || result->GetRowCount() == 0) {
    error = "the comparison found nothing";
    return false;
  }
  m_table = std::make_unique<HikakuTableSet>();
  m_table->SetData(pages);
  m_table->SetVisibleSize(kWindowWidth, kWindowHeight);
  return true;
}

bool ComparePaintJob::Run(const BenchData& data, std::string& error) {
  (void)data;
  int y = m_table->GetScrollY() + kWindowHeight;
  if (y >= m_table->GetCanvasHeight() - kWindowHeight) {
    y = 0;
  }
  m_table->ScrollTo(0, y);
  platform::RecordingDrawingContext dc;
  m_table->Draw(dc);
  if (dc.Calls().empty()) {
    error = "the paint drew nothing";
    return false;
  }
  return true;
}
