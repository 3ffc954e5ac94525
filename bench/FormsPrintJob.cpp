/*
 * Benchmarks the notification-form print. Prepare ticks every row, and Run prepares the plant
 * print and reads the page count back from the store. Run then draws up to kDrawnForms print
 * groups, failing when the count is not positive or when a form records no drawing calls.
 */
#include "bench/FormsPrintJob.h"

#include <algorithm>

#include "output/printing/notification_form.h"
#include "output/printing/print_preparation.h"
#include "platform/RecordingDrawingContext.h"

namespace {

constexpr int kDrawnForms = 100;

}  // namespace

void FormsPrintJob::Prepare(CVelmoraData& store) {
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    store.SetRowListValue(LIST_CHECKED, entry, 1);
  }
}

bool FormsPrintJob::Run(const BenchData&, std::string& error) {
  CVelmoraData& store = Store();
  COutputSettings request;
  request.m_nKind = PRINT_FORM_JIGYOSYO;
  request.m_nSelection = OUTPUT_SELECT_NOTIFICATION;
  PreparePlantPrint(store, request);
  ViewPrintState view;
  store.GetOutputSettings(view.m_printSettings);
  if (view.m_printSettings.m_nPageCount <= 0) {
    error = "no form to print";
    return false;
  }
  view.m_strPrintDate = "2026/12/14";
  // With fewer groups than the limit, say 30, only those 30 are drawn.
  const int forms = std::min(kDrawnForms, store.GetPrintGroupCount());
  for (int group = 0; group < forms; ++group) {
    // A fresh context per group makes the empty-calls check below apply to that one form alone.
    platform::RecordingDrawingContext dc(true);
    view.m_nCurrentPrintPage = store.GetGroupFirstPage(group) + 1;
    PrintNotificationForm(view, store, dc);
    if (dc.Calls().empty()) {
      error = "form " + std::to_string(group + 1) + " drew nothing";
      return false;
    }
  }
  return true;
}
