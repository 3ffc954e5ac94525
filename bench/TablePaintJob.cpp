/*
 * Benchmarks painting the aggregation table. The first Setup imports and searches through ListJob,
 * aggregates by substance over every city record and builds the canvas. Each Run then paints the
 * next screen of that canvas.
 */
#include "bench/TablePaintJob.h"

#include "bench/CanvasPaint.h"
#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/aggregation_jobs.h"
#include "datastore/conditions/CSyukeiItem.h"

bool TablePaintJob::Setup(const BenchData& data, std::string& error) {
  // Later Setups skip ListJob::Setup, so the store is not searched or re-prepared again between
  // runs.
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
  SetPaintWindow(*m_canvas);
  return true;
}

bool TablePaintJob::Run(const BenchData& data, std::string& error) {
  (void)data;
  return PaintNextScreen(*m_canvas, error);
}
