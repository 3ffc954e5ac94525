/*
 * Reads paper size, margins and orientation from GTK page setups, in millimetres, into the
 * program's PageSetup. TakePrintJobPageSetup reads the running print job's default setup and then
 * sets that setup's margins to zero, so the job's pages get no margins while the caller keeps the
 * ones it read. A4PageSetup builds a short-lived A4 setup with GTK's default margins and returns
 * what it reads from it.
 */
#include "platform/wx_page_setup.h"

#include <gtk/gtk.h>

#include <wx/gtk/print.h>

namespace platform {

namespace {

PageSetup ReadPageSetup(GtkPageSetup* setup) {
  PageSetup read;
  GtkPaperSize* paper = gtk_page_setup_get_paper_size(setup);
  read.paperWidth = gtk_paper_size_get_width(paper, GTK_UNIT_MM);
  read.paperHeight = gtk_paper_size_get_height(paper, GTK_UNIT_MM);
  read.topMargin = gtk_page_setup_get_top_margin(setup, GTK_UNIT_MM);
  read.bottomMargin = gtk_page_setup_get_bottom_margin(setup, GTK_UNIT_MM);
  read.leftMargin = gtk_page_setup_get_left_margin(setup, GTK_UNIT_MM);
  read.rightMargin = gtk_page_setup_get_right_margin(setup, GTK_UNIT_MM);
  switch (gtk_page_setup_get_orientation(setup)) {
    case GTK_PAGE_ORIENTATION_LANDSCAPE: read.orientation = PageOrientation::Landscape; break;
    case GTK_PAGE_ORIENTATION_REVERSE_PORTRAIT:
      read.orientation = PageOrientation::ReversePortrait;
      break;
    case GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE:
      read.orientation = PageOrientation::ReverseLandscape;
      break;
    // Portrait, and any orientation value not named above, reads as Portrait.
    default: read.orientation = PageOrientation::Portrait; break;
  }
  return read;
}

}  // namespace

std::optional<PageSetup> TakePrintJobPageSetup(const wxPrintData& data) {
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  // Only the GTK print backend's native data carries a job; with other data, or before a job
  // exists, nothing is read.
  if (native == nullptr || native->GetPrintJob() == nullptr) return std::nullopt;
  // Every page's setup is copied from the job's default one when the page is drawn.
  GtkPageSetup* setup = gtk_print_operation_get_default_page_setup(native->GetPrintJob());
  if (setup == nullptr) return std::nullopt;
  // The setup is read before its margins are zeroed, so the returned margins are the ones the job
  // had.
  const PageSetup taken = ReadPageSetup(setup);
  gtk_page_setup_set_top_margin(setup, 0, GTK_UNIT_MM);
  gtk_page_setup_set_bottom_margin(setup, 0, GTK_UNIT_MM);
  gtk_page_setup_set_left_margin(setup, 0, GTK_UNIT_MM);
  gtk_page_setup_set_right_margin(setup, 0, GTK_UNIT_MM);
  return taken;
}

PageSetup A4PageSetup(bool landscape) {
  GtkPageSetup* setup = gtk_page_setup_new();
  GtkPaperSize* a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
  // The paper size is copied into the setup, which is why it can be freed right after.
  gtk_page_setup_set_paper_size_and_default_margins(setup, a4);
  gtk_paper_size_free(a4);
  gtk_page_setup_set_orientation(
      setup, landscape ? GTK_PAGE_ORIENTATION_LANDSCAPE : GTK_PAGE_ORIENTATION_PORTRAIT);
  const PageSetup read = ReadPageSetup(setup);
  // The setup is released once read; the returned PageSetup holds plain values.
  g_object_unref(setup);
  return read;
}

}  // namespace platform
