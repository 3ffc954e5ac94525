/*
 * Loads the forms fixture with all rows checked, and builds a view state on a page from the
 * store's settings with a fixed print date.
 */
#include "print_fixture.h"

#include "export_fixture.h"

namespace output_test {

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

}  // namespace output_test
