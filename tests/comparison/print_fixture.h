#pragma once
// Comparison prints on the recording context: a comparison of the fixture's data years run by
// the real job, its print request filled as the result window fills it, and one page drawn
// through the view's table of print routines.
#include <vector>

#include "../recording_lookups.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "output/printing/PrintRoutineTable.h"
#include "output/printing/ViewPrintState.h"

namespace comparison_test {

using recording_test::HasLine;
using recording_test::HasText;
using recording_test::TextAt;
using recording_test::TextCallAt;
using Recording = platform::RecordingDrawingContext;

class ComparisonPrint {
 public:
  explicit ComparisonPrint(const std::vector<int>& years);

  CVelmoraData& First() { return m_pages.Page(0); }
  std::vector<CVelmoraData*> Stores() const { return m_pages.Stores(); }
  CSyukeiItem& Condition() { return First().GetHikakuItem(); }
  const CTotalDataHikaku& Result() {
    return *static_cast<const CTotalDataHikaku*>(First().GetHikakuResult());
  }
  // Runs the comparison of `kind` (HikakuKind) to its end; the final job state.
  int Run(int kind);
  // The request of print kind `kind` for a table or graph showing `displayCount` rows (-1: all
  // rows; the regional table: all substance lines), as the result and graph windows give it.
  COutputSettings Request(int kind, int displayCount = -1);
  // Page `page` of the request drawn on a printer's recording context.
  Recording Draw(const COutputSettings& request, int page);
  // The text of a substance number as the prints show it.
  std::string NumberText(const std::string& number);

 private:
  ComparedPages m_pages;
  PrintRoutineTable m_routines;
};

}  // namespace comparison_test
