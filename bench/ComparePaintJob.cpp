/*
 * Makes the comparison and its table canvas in the first Setup and keeps them. Each Run paints the
 * next screen of that table.
 */
#include "bench/ComparePaintJob.h"

#include "bench/CanvasPaint.h"
#include "comparison/CTotalDataHikaku.h"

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
  // Checked before the table is built, so an empty comparison fails in Setup rather than in a
  // timed paint.
  if (result == nullptr || result->GetRowCount() == 0) {
    error = "the comparison found nothing";
    return false;
  }
  // m_table is set only after success, so a failed Setup is redone in full on the next call.
  m_table = std::make_unique<HikakuTableSet>();
  m_table->SetData(pages);
  SetPaintWindow(*m_table);
  return true;
}

bool ComparePaintJob::Run(const BenchData& data, std::string& error) {
  (void)data;
  return PaintNextScreen(*m_table, error);
}
