#include "bench/TablePaintJob.h"

#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/aggregation_jobs.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "platform/RecordingDrawingContext.h"

namespace {

constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 1000;

}  // namespace

bool TablePaintJob::Setup(const BenchData& data, std::string& error) {
  if (m_canvas != nullptr) {
    return true;  // the aggregation is made once; the runs only scroll and paint
  }
  if (!ListJob::Setup(data, error)) {
    return false;
  }
  CSyukeiItem& item = Store().GetSyukeiItem();
  item.m_nKind = SYUKEI_MATTER;
  item.m_nArea = AREA_CITY;
  item.m_mstChem.ClearSelection();
  for (int record = 0; record < item.m_mstCity.m_nRecords; ++record) {
    item.m_mstCity.SetSelected(record, 1);
  }
  if (!ListJob::Finish(Store(), StartAggregate(Store()), error)) {
    return false;
  }
  const CTotalDataSyukei* result = GetAggregateResult(Store());
  if (result == nullptr) {
    error = "the job left no result";
    return false;
  }
  m_canvas = std::make_unique<SyukeiTableCanvas>();
  m_canvas->SetResult(*result);
  m_canvas->SetVisibleSize(kWindowWidth, kWindowHeight);
  return true;
}

bool TablePaintJob::Run(const BenchData& data, std::string& error) {
  (void)data;
  m_nScrollY += kWindowHeight;
  if (m_nScrollY >= m_canvas->GetCanvasHeight() - kWindowHeight) {
    m_nScrollY = 0;
  }
  m_canvas->ScrollTo(0, m_nScrollY);
  platform::RecordingDrawingContext dc;
  m_canvas->Draw(dc);
  if (dc.Calls().empty()) {
    error = "the paint drew nothing";
    return false;
  }
  return true;
}
