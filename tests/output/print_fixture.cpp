#include "print_fixture.h"

#include "export_fixture.h"

namespace output_test {

using Recording = platform::RecordingDrawingContext;

void LoadFormsFixture(CVelmoraData& store, int year) {
  LoadDataSet(store, DataFolder() / "forms", year);
  CheckAllRows(store);
}

ViewPrintState ViewOnPage(const CVelmoraData& store, int page) {
  ViewPrintState view;
  store.GetOutputSettings(view.m_printSettings);
  view.m_nCurrentPrintPage = page;
  view.m_strPrintDate = "2026/12/14";
  return view;
}

std::optional<Recording::Call> TextCallAt(const Recording& dc, int x, int y) {
  for (const Recording::Call& call : dc.CallsOf(Recording::Kind::TextOut)) {
    if (call.from == platform::Point{x, y}) return call;
  }
  return std::nullopt;
}

std::string TextAt(const Recording& dc, int x, int y) {
  const auto call = TextCallAt(dc, x, y);
  return call ? call->text : "<none>";
}

bool HasLine(const Recording& dc, int x1, int y1, int x2, int y2) {
  for (const Recording::Call& call : dc.CallsOf(Recording::Kind::Line)) {
    if (call.from == platform::Point{x1, y1} && call.to == platform::Point{x2, y2}) return true;
  }
  return false;
}

bool HasText(const Recording& dc, const std::string& text) {
  for (const Recording::Call& call : dc.CallsOf(Recording::Kind::TextOut)) {
    if (call.text == text) return true;
  }
  return false;
}

}  // namespace output_test
