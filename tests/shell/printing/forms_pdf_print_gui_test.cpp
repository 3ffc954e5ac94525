// A notification form printed for real: the view's print job through the toolkit's GTK
// printing into a PDF file, without a dialog, read back with pdfinfo.
#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <wx/gtk/print.h>
#include <wx/print.h>

#include "../gui_test_environment.h"
#include "datastore/store/EJobState.h"
#include "innertab_fixture.h"
#include "message_recording_frame.h"
#include "output/printing/print_preparation.h"
#include "platform/paths.h"
#include "shell/app/CVelmoraView.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/printing/CVelmoraPrintout.h"

namespace {

namespace fs = std::filesystem;

struct PrintJob {
  wxGtkPrinter* printer;
  wxPrintout* printout;
};

extern "C" {
void OnBeginPrint(GtkPrintOperation* operation, GtkPrintContext* context, gpointer data) {
  auto* job = static_cast<PrintJob*>(data);
  job->printer->BeginPrint(job->printout, operation, context);
}
void OnDrawPage(GtkPrintOperation* operation, GtkPrintContext* context, gint page, gpointer data) {
  auto* job = static_cast<PrintJob*>(data);
  job->printer->DrawPage(job->printout, operation, context, page);
}
void OnEndPrint(GtkPrintOperation*, GtkPrintContext*, gpointer data) {
  static_cast<PrintJob*>(data)->printout->OnEndPrinting();
}
}

// Prints `printout` on A4 landscape into the PDF file `file` as wx's GTK printer prints to a
// printer, but with GTK's export action: a print without a dialog finds no printer on a
// machine without one, and GTK never picks its print-to-file printer by itself.
bool PrintToPdf(wxPrintout& printout, const fs::path& file) {
  wxPrintData data;
  data.SetPaperId(wxPAPER_A4);
  data.SetOrientation(wxLANDSCAPE);
  data.ConvertToNative();
  wxPrintDialogData dialogData(data);
  wxGtkPrinter printer(&dialogData);
  auto* native = static_cast<wxGtkPrintNativeData*>(dialogData.GetPrintData().GetNativeData());
  GtkPrintSettings* settings = native->GetPrintConfig();
  GtkPrintOperation* operation = gtk_print_operation_new();
  native->SetPrintJob(operation);
  PrintJob job{&printer, &printout};
  g_signal_connect(operation, "begin-print", G_CALLBACK(OnBeginPrint), &job);
  g_signal_connect(operation, "draw-page", G_CALLBACK(OnDrawPage), &job);
  g_signal_connect(operation, "end-print", G_CALLBACK(OnEndPrint), &job);
  gtk_print_operation_set_print_settings(operation, settings);
  GtkPageSetup* setup = gtk_page_setup_new();
  gtk_page_setup_set_orientation(setup, gtk_print_settings_get_orientation(settings));
  GtkPaperSize* paper = gtk_print_settings_get_paper_size(settings);
  gtk_page_setup_set_paper_size_and_default_margins(setup, paper);
  gtk_paper_size_free(paper);
  gtk_print_operation_set_default_page_setup(operation, setup);
  g_object_unref(setup);
  gtk_print_operation_set_export_filename(operation, file.c_str());
  GError* error = nullptr;
  const GtkPrintOperationResult result =
      gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, &error);
  if (error != nullptr) g_error_free(error);
  native->SetPrintJob(nullptr);
  g_object_unref(operation);
  return result == GTK_PRINT_OPERATION_RESULT_APPLY;
}

std::string PdfInfo(const fs::path& file) {
  std::string output;
  FILE* pipe = ::popen(("pdfinfo '" + file.string() + "' 2>&1").c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  ::pclose(pipe);
  return output;
}

TEST(FormsPdfPrint, AThreePageFormPrintsOnThreeA4LandscapePages) {
  MessageRecordingFrame* frame = new MessageRecordingFrame;
  auto view = std::make_unique<CVelmoraView>();
  view->CreateViewWindow(frame);
  frame->Show();
  // The forms fixture's facility with 17 further industries and 9 substances.
  const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "tests" / "output" / "data" / "forms";
  platform::SetModuleFolder(data);
  const fs::path year = data / "2015";
  ASSERT_TRUE(view->OpenDataInNewTab(year / "youshiki.csv", year / "besshi.csv",
                                     year / "tagyousyu.csv"));
  CVelmoraData& store = view->m_pCurrentPage->m_data;
  ASSERT_EQ(innertab_fixture::WaitForJob(store), JOB_DONE);
  platform::SetModuleFolder({});
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    if (store.GetRowValue(ROW_PLANT_REC, store.GetRowListValue(LIST_ROW, entry)) == 0) {
      store.SetRowListValue(LIST_CHECKED, entry, 1);
    }
  }
  COutputSettings request;
  request.m_nKind = PRINT_FORM_JIGYOSYO;
  PreparePlantPrint(store, request);
  store.GetOutputSettings(view->m_printSettings);
  ASSERT_EQ(view->m_printSettings.m_nPageCount, 3);

  const fs::path file =
      fs::temp_directory_path() / ("velmora_forms_" + std::to_string(std::random_device{}()) + ".pdf");
  CVelmoraPrintout printout(*view);
  ASSERT_TRUE(PrintToPdf(printout, file));
  const std::string info = PdfInfo(file);
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  EXPECT_NE(info.find("841.89 x 595.276 pts (A4)"), std::string::npos) << info;
  EXPECT_EQ(view->m_nCurrentPrintPage, -1);  // the job has ended
  std::error_code ignored;
  fs::remove(file, ignored);
  frame->Destroy();
  wxTheApp->ProcessIdle();
}

}  // namespace
