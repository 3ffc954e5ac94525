/*
 * Cuts aggregation table and graph prints into pages and maps a 1-based page number back to what
 * that page shows. FillSyukeiTablePrintInfo writes the counts into COutputSettings first. The two
 * planners later read only those settings and the current result sizes, so a page past the end or
 * a result that has shrunk gives an empty plan.
 */
#include "aggregation/printing/syukei_print_pages.h"

#include <algorithm>

namespace {

constexpr int kExhaustAreasPerPage = 24;
constexpr int kIndustryLinesPerPage = 47;
constexpr int kMatterLinesPerPage = 48;

}  // namespace

int SyukeiTableLinesPerPage(int kind) {
  switch (kind) {
    case PRINT_SYUKEI_TABLE_EXHAUST:
      return kExhaustAreasPerPage;
    case PRINT_SYUKEI_TABLE_INDUSTRY:
      return kIndustryLinesPerPage;
    case PRINT_SYUKEI_TABLE_MATTER:
      return kMatterLinesPerPage;
    default:
      return 0;
  }
}

void FillSyukeiTablePrintInfo(int kind, int areaCount, int displayCount,
                              COutputSettings& settings) {
  const int lines = SyukeiTableLinesPerPage(kind);
  // An unknown kind leaves the settings exactly as they were.
  if (lines == 0) {
    return;
  }
  areaCount = std::max(areaCount, 0);
  displayCount = std::max(displayCount, 0);
  settings.m_nKind = kind;
  settings.m_nLinesPerPage = lines;
  settings.m_nDisplayCount = displayCount;
  if (kind == PRINT_SYUKEI_TABLE_EXHAUST) {
    settings.m_nTotalLines = areaCount;
    // Rounds up and never gives fewer than one page: 0 areas give 1 page, 50 areas give 49 / 24 +
    // 1 = 3.
    settings.m_nPageCount = (std::max(areaCount, 1) - 1) / lines + 1;
    return;
  }
  // The + 1 holds a page for a 合計 that a full last page pushes out: 47 industry items take 2
  // pages, 46 take 1.
  settings.m_nPagesPerGroup = displayCount / lines + 1;
  settings.m_nPageCount = settings.m_nPagesPerGroup * areaCount;
}

SyukeiTablePage PlanSyukeiTablePage(const COutputSettings& settings, int page, int areaCount,
                                    int itemCount) {
  SyukeiTablePage plan;
  const int lines = settings.m_nLinesPerPage;
  if (page < 1 || page > settings.m_nPageCount || lines <= 0) {
    return plan;
  }
  if (settings.m_nKind == PRINT_SYUKEI_TABLE_EXHAUST) {
    // The current area count caps this, so a result with fewer areas than the request yields short
    // or empty pages.
    const int areas = std::min(settings.m_nTotalLines, areaCount);
    // Computed in long long so that page times lines cannot overflow int.
    const long long first = static_cast<long long>(page - 1) * lines;
    if (first < areas) {
      plan.firstLine = static_cast<int>(first);
      plan.lineCount = static_cast<int>(std::min<long long>(lines, areas - first));
    }
    return plan;
  }
  const int pagesPerArea = settings.m_nPagesPerGroup;
  if (pagesPerArea <= 0 || (page - 1) / pagesPerArea >= areaCount) {
    return plan;
  }
  const int items = std::clamp(settings.m_nDisplayCount, 0, itemCount);
  const int block = (page - 1) % pagesPerArea;
  plan.area = (page - 1) / pagesPerArea;
  plan.firstLine = static_cast<int>(
      std::min(static_cast<long long>(block) * lines, static_cast<long long>(items)));
  plan.lineCount = std::clamp(items - plan.firstLine, 0, lines);
  // The 合計 closes the first page that is not full of items.
  plan.hasTotal = block == items / lines;
  return plan;
}

SyukeiGraphPage PlanSyukeiGraphPage(const COutputSettings& settings, int page, int areaCount,
                                    int itemCount) {
  SyukeiGraphPage plan;
  const bool pie = settings.m_nKind == PRINT_SYUKEI_GRAPH_EXHAUST;
  // A pie takes one page per area. Bar kinds use the pages per group stored in the request.
  const int pagesPerArea = pie ? 1 : settings.m_nPagesPerGroup;
  const int lines = settings.m_nLinesPerPage;
  if (page < 1 || page > settings.m_nPageCount || pagesPerArea <= 0 || lines <= 0 ||
      (page - 1) / pagesPerArea >= areaCount) {
    return plan;
  }
  plan.area = (page - 1) / pagesPerArea;
  if (pie) {
    return plan;
  }
  const int bars = std::clamp(settings.m_nDisplayCount, 0, itemCount);
  const long long first = static_cast<long long>((page - 1) % pagesPerArea) * lines;
  plan.firstBar = static_cast<int>(std::min<long long>(first, bars));
  plan.barCount = std::clamp(bars - plan.firstBar, 0, lines);
  return plan;
}
