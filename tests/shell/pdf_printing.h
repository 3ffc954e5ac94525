#pragma once
// Printing a printout for real into a PDF file through the toolkit's GTK printing, without a
// dialog, and reading the file back with poppler-utils: its pages, its words, its ink.
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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

// A box on page 1 of a PDF file, in points from the paper's top-left corner; empty until
// something is added to it.
struct PageBox {
  double left = 1e9;
  double top = 1e9;
  double right = -1e9;
  double bottom = -1e9;

  bool IsEmpty() const { return right < left; }
  void Add(double x0, double y0, double x1, double y1) {
    left = std::min(left, x0);
    top = std::min(top, y0);
    right = std::max(right, x1);
    bottom = std::max(bottom, y1);
  }
};

// The box round the words of page 1 of the PDF file `file`, as pdftotext (poppler-utils)
// places them.
inline PageBox WordsBox(const std::filesystem::path& file) {
  PageBox box;
  FILE* pipe = ::popen(("pdftotext -f 1 -l 1 -bbox '" + file.string() + "' - 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return box;
  char buffer[1024];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    const char* word = std::strstr(buffer, "<word xMin=\"");
    if (word != nullptr &&
        std::sscanf(word, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &xMin,
                    &yMin, &xMax, &yMax) == 4) {
      box.Add(xMin, yMin, xMax, yMax);
    }
  }
  ::pclose(pipe);
  return box;
}

// Page 1 of a PDF file as pdftoppm (poppler-utils) renders it in grey, at half a point a dot.
struct RenderedPage {
  static constexpr double kPointsPerDot = 0.5;

  int width = 0;
  int height = 0;
  std::vector<unsigned char> grey;  // rows from the top, 255 white

  bool IsInk(int x, int y) const { return grey[static_cast<std::size_t>(y) * width + x] < 255; }
  bool IsDark(int x, int y) const { return grey[static_cast<std::size_t>(y) * width + x] < 128; }

  // The box round every dot that is not white.
  PageBox InkBox() const {
    PageBox box;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (IsInk(x, y)) {
          box.Add(x * kPointsPerDot, y * kPointsPerDot, (x + 1) * kPointsPerDot,
                  (y + 1) * kPointsPerDot);
        }
      }
    }
    return box;
  }

  // The longest run of dark dots down column `x`, in points.
  double LongestDarkRunDown(int x) const {
    int longest = 0;
    int run = 0;
    for (int y = 0; y < height; ++y) {
      run = IsDark(x, y) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    return longest * kPointsPerDot;
  }
};

// Page 1 of the PDF file `file`, rendered; empty when it could not be.
inline RenderedPage RenderFirstPage(const std::filesystem::path& file) {
  RenderedPage page;
  const std::filesystem::path image = file.string() + "-page";
  const std::string command = "pdftoppm -gray -r 144 -f 1 -l 1 -singlefile '" + file.string() +
                              "' '" + image.string() + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return page;
  FILE* in = std::fopen((image.string() + ".pgm").c_str(), "rb");
  if (in == nullptr) return page;
  int width = 0;
  int height = 0;
  int maximum = 0;
  if (std::fscanf(in, "P5 %d %d %d", &width, &height, &maximum) == 3 && maximum == 255 &&
      std::fgetc(in) != EOF) {
    page.grey.resize(static_cast<std::size_t>(width) * height);
    if (std::fread(page.grey.data(), 1, page.grey.size(), in) == page.grey.size()) {
      page.width = width;
      page.height = height;
    } else {
      page.grey.clear();
    }
  }
  std::fclose(in);
  std::error_code ignored;
  std::filesystem::remove(image.string() + ".pgm", ignored);
  return page;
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
