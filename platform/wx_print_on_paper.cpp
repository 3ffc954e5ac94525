#include "platform/wx_print_on_paper.h"

#include <gtk/gtk.h>

#include <wx/gtk/print.h>

namespace platform {

void PrintOnWholePaper(const wxPrintData& data) {
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  if (native == nullptr || native->GetPrintJob() == nullptr) return;
  // Every page's setup is copied from the job's default one when the page is drawn.
  GtkPageSetup* setup = gtk_print_operation_get_default_page_setup(native->GetPrintJob());
  if (setup == nullptr) return;
  gtk_page_setup_set_top_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_bottom_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_left_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_right_margin(setup, 0, GTK_UNIT_POINTS);
}

}  // namespace platform
