/*
 * Runs a comparison of the fixture's years through the real start functions and job wait, fills
 * the print request as the result or graph window does, and draws one page through the registered
 * print routines. Request, Draw and NumberText read the first page's comparison result, so they
 * follow Run.
 */
#include "print_fixture.h"

#include "comparison/CHikakuGraphModel.h"
#include "comparison/hikaku_jobs.h"
#include "comparison/hikaku_kinds.h"
#include "comparison/printing/hikaku_print_pages.h"
#include "comparison/printing/hikaku_print_routines.h"

namespace comparison_test {

ComparisonPrint::ComparisonPrint(const std::vector<int>& years) : m_pages(years) {
  First().SetRegister(&m_pages.Register());
  // Draw finds its routine by print kind in this table, so it is filled once here.
  RegisterHikakuPrintRoutines(m_routines);
}

int ComparisonPrint::Run(int kind) {
  Condition().m_nCompareKind = kind;
  const bool started = kind == HIKAKU_AWAY   ? StartCompareAway(First(), m_pages.Stores())
                       : kind == HIKAKU_INCS ? StartCompareIncs(First(), m_pages.Stores())
                                             : StartComparePair(First(), m_pages.Stores());
  // -1 when the start function refused; otherwise the job's final state.
  return started ? WaitForJob(First()) : -1;
}

COutputSettings ComparisonPrint::Request(int kind, int displayCount) {
  if (displayCount < 0) {
    // Negative means all: the regional table counts row 0's substance lines (245 gives 245), other
    // tables every row.
    displayCount = kind == PRINT_HIKAKU_TABLE_PAIR ? Result().GetItemCount(0) : Result().GetRowCount();
  }
  COutputSettings request;
  if (kind == PRINT_HIKAKU_GRAPH) {
    CHikakuGraphModel graph;
    graph.SetResult(m_pages.Stores(), displayCount);
    graph.GetPrintInfo(request);
  } else {
    FillHikakuTablePrintInfo(kind, Result(), displayCount, request);
  }
  return request;
}

Recording ComparisonPrint::Draw(const COutputSettings& request, int page) {
  ViewPrintState view;
  view.m_printSettings = request;
  view.m_nCurrentPrintPage = page;
  // A fixed date lets tests match the printed date text exactly.
  view.m_strPrintDate = "2026/12/14";
  Recording dc(true);
  m_routines.DrawPage(request.m_nKind, view, First(), dc);
  return dc;
}

std::string ComparisonPrint::NumberText(const std::string& number) {
  std::string text;
  // Formats with the year of the result's first column.
  First().GetSearchItem().FormatNumber(Result().GetColumnYear(0), number, text);
  return text;
}

}  // namespace comparison_test
