#pragma once
// Printing a printout for real into a PDF file through the toolkit's GTK printing, without a
// dialog, and reading the file back with pdfinfo (poppler-utils).
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include <wx/gtk/print.h>
#include <wx/print.h>

namespace pdf_printing {

struct PrintJob {
  wxGtkPrinter* printer;
  wxPrintout* printout;
};

extern "C" {
inline void OnBeginPrint(GtkPrintOperation* operation, GtkPrintContext* context, gpointer data) {
  auto* job = static_cast<PrintJob*>(data);
  job->printer->BeginPrint(job->printout, operation, context);
}
inline void OnDrawPage(GtkPrintOperation* operation, GtkPrintContext* context, gint page,
                       gpointer data) {
  auto* job = static_cast<PrintJob*>(data);
  job->printer->DrawPage(job->printout, operation, context, page);
}
inline void OnEndPrint(GtkPrintOperation*, GtkPrintContext*, gpointer data) {
  static_cast<PrintJob*>(data)->printout->OnEndPrinting();
}
}  // extern "C"

// Prints `printout` on A4 (landscape unless told otherwise) into the PDF file `file` as wx's
// GTK printer prints to a printer, but with GTK's export action: a print without a dialog
// finds no printer on a machine without one, and GTK never picks its print-to-file printer by
// itself. `data` is the print data the program handed to its preview or printer, if any.
inline bool PrintToPdf(wxPrintout& printout, const std::filesystem::path& file,
                       wxPrintOrientation orientation = wxLANDSCAPE,
                       wxPrintData data = wxPrintData()) {
  data.SetPaperId(wxPAPER_A4);
  data.SetOrientation(orientation);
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

// The smallest and largest x of the words on page 1 of the PDF file `file`, in points, as
// pdftotext (poppler-utils) places them.
inline std::pair<double, double> WordsHorizontalExtent(const std::filesystem::path& file) {
  std::pair<double, double> extent{1e9, -1e9};
  FILE* pipe = ::popen(("pdftotext -f 1 -l 1 -bbox '" + file.string() + "' - 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return extent;
  char buffer[1024];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    double xMin = 0;
    double xMax = 0;
    const char* word = std::strstr(buffer, "<word xMin=\"");
    if (word != nullptr && std::sscanf(word, "<word xMin=\"%lf\" yMin=\"%*f\" xMax=\"%lf\"", &xMin, &xMax) == 2) {
      extent.first = std::min(extent.first, xMin);
      extent.second = std::max(extent.second, xMax);
    }
  }
  ::pclose(pipe);
  return extent;
}

inline std::string PdfInfo(const std::filesystem::path& file) {
  std::string output;
  FILE* pipe = ::popen(("pdfinfo '" + file.string() + "' 2>&1").c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  ::pclose(pipe);
  return output;
}

}  // namespace pdf_printing
