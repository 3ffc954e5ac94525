/*
 * Imports each page into its own CVelmoraData once and applies the condition to the first page.
 * That page holds the comparison item, the register and later the result. Each Run starts the
 * comparison of the condition's kind on that page over the pages, then sorts the result when
 * asked. Setup returns at once when pages are loaded, so all runs share one import.
 */
#include "bench/CompareJob.h"

#include "bench/ListJob.h"
#include "bench/PeakMemory.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_jobs.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/masters/facility_register.h"

bool CompareJob::LoadPages(const BenchData& data, std::string& error) {
  if (data.pages.size() < 2) {
    error = "a comparison needs two pages or more (--page ... --page ..., or --years)";
    return false;
  }
  // The register lives in the member and only its address goes to the first page, so it must
  // outlive m_pages.
  if (!LoadFacilityRegister(m_register)) {
    error = "the facility register cannot be read";
    return false;
  }
  for (const BenchPage& page : data.pages) {
    auto store = std::make_unique<CVelmoraData>();
    // Each import is started and awaited through ListJob::Finish. The first page that fails stops
    // the load with its error.
    if (!ListJob::Finish(*store, store->StartLoad(page.plant, page.matter, page.industry), error)) {
      return false;
    }
    m_pages.push_back(std::move(store));
  }
  if (!data.condition.empty() && !m_condition.Read(data.condition, error)) {
    return false;
  }
  // A negative kind or area in the condition falls back to the job's own kind or area.
  if (m_condition.kind < 0) {
    m_condition.kind = m_nKind;
  }
  if (m_condition.area < 0) {
    m_condition.area = m_nArea;
  }
  CVelmoraData& first = *m_pages.front();
  first.SetRegister(&m_register);
  // The job's peak is the imported pages plus what the comparison itself takes.
  PeakMemory::Reset();
  return m_condition.Apply(first.GetHikakuItem(), error);
}

bool CompareJob::Setup(const BenchData& data, std::string& error) {
  if (!m_pages.empty()) {
    return true;
  }
  if (!LoadPages(data, error)) {
    // A partly loaded set is dropped, so the next Setup loads again instead of taking it as
    // loaded.
    m_pages.clear();
    return false;
  }
  return true;
}

bool CompareJob::Run(const BenchData& data, std::string& error) {
  (void)data;
  CVelmoraData& first = *m_pages.front();
  std::vector<CVelmoraData*> pages;
  for (const auto& page : m_pages) {
    pages.push_back(page.get());
  }
  bool started = false;
  switch (m_condition.kind) {
    case HIKAKU_PAIR:
      started = StartComparePair(first, pages);
      break;
    case HIKAKU_AWAY:
      started = StartCompareAway(first, pages);
      break;
    default:
      // Kinds other than pair and away compare only the first two pages; any further pages are
      // loaded but not compared.
      pages.resize(2);  // the target and the base
      started = StartCompareIncs(first, pages);
      break;
  }
  if (!ListJob::Finish(first, started, error)) {
    return false;
  }
  auto& result = *static_cast<CTotalDataHikaku*>(first.GetHikakuResult());
  // A negative sortKey keeps the comparison's order. Pair results sort items, and other kinds sort
  // rows with the first page.
  if (m_condition.sortKey >= 0) {
    if (m_condition.kind == HIKAKU_PAIR) {
      result.SortItems(m_condition.sortDirection, m_condition.sortKey);
    } else {
      result.SortRows(m_condition.sortDirection, m_condition.sortKey, first);
    }
  }
  return true;
}
