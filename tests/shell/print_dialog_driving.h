#pragma once
// GTK's print dialog answered with real input, as a user does: Escape, or a click on its Print
// button once a printer is chosen. The dialog runs its own loop inside the program's print
// call, so the answer waits in the main loop's timer until the dialog is up and has the
// keyboard; a dialog that never gets there is cancelled, which the test sees.
#include <gtk/gtk.h>

#include <cstring>
#include <filesystem>

#include <wx/gtk/print.h>
#include <wx/prntbase.h>
#include <wx/uiaction.h>

#include "real_input.h"

namespace print_dialog_driving {

enum class Answer { Cancel, Print };

class PrintDialogAnswer {
 public:
  explicit PrintDialogAnswer(Answer answer) : answer_(answer) {
    source_ = g_timeout_add(kPollMilliseconds, &PrintDialogAnswer::Poll, this);
  }
  ~PrintDialogAnswer() {
    if (source_ != 0) g_source_remove(source_);
  }
  PrintDialogAnswer(const PrintDialogAnswer&) = delete;
  PrintDialogAnswer& operator=(const PrintDialogAnswer&) = delete;

  // Whether the answer reached a dialog that had the keyboard.
  bool Given() const { return given_; }

 private:
  static constexpr int kPollMilliseconds = 50;
  static constexpr int kPollBound = 300;  // 15 seconds

  static GtkDialog* OpenPrintDialog() {
    GtkDialog* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next) {
      if (std::strcmp(G_OBJECT_TYPE_NAME(item->data), "GtkPrintUnixDialog") == 0 &&
          gtk_widget_get_visible(GTK_WIDGET(item->data))) {
        found = GTK_DIALOG(item->data);
      }
    }
    g_list_free(windows);
    return found;
  }

  static gboolean Poll(gpointer data) {
    auto* self = static_cast<PrintDialogAnswer*>(data);
    GtkDialog* dialog = OpenPrintDialog();
    if (dialog != nullptr && self->Answered(*dialog)) {
      self->source_ = 0;
      return G_SOURCE_REMOVE;
    }
    if (++self->polls_ < kPollBound) return G_SOURCE_CONTINUE;
    if (dialog != nullptr) gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
    self->source_ = 0;
    return G_SOURCE_REMOVE;
  }

  // Sends the answer if the dialog is ready for it.
  bool Answered(GtkDialog& dialog) {
    if (!gtk_window_is_active(GTK_WINDOW(&dialog))) return false;
    if (answer_ == Answer::Cancel) {
      wxUIActionSimulator().Char(WXK_ESCAPE);
      given_ = true;
      return true;
    }
    // Print is sensitive once a printer is chosen and has told its capabilities.
    GtkWidget* print = gtk_dialog_get_widget_for_response(&dialog, GTK_RESPONSE_OK);
    if (print == nullptr || !gtk_widget_is_sensitive(print) || !gtk_widget_get_mapped(print)) {
      return false;
    }
    int x = 0;
    int y = 0;
    GtkAllocation allocation;
    gtk_widget_get_allocation(print, &allocation);
    gtk_widget_translate_coordinates(print, GTK_WIDGET(&dialog), allocation.width / 2,
                                     allocation.height / 2, &x, &y);
    int originX = 0;
    int originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(&dialog)), &originX, &originY);
    wxUIActionSimulator input;
    input.MouseMove(originX + x, originY + y);
    // The window manager may still be restacking: the click waits for a later poll until the
    // X server has the dialog under the pointer.
    if (!IsPointerOver(gtk_widget_get_window(GTK_WIDGET(&dialog)))) return false;
    input.MouseClick();
    given_ = true;
    return true;
  }

  Answer answer_;
  guint source_ = 0;
  int polls_ = 0;
  bool given_ = false;
};

// The preview's print goes to GTK's print-to-file printer, into the PDF file `file`, when the
// user presses Print in the dialog.
inline void PrintToFileFrom(wxPrintPreviewBase& preview, const std::filesystem::path& file) {
  wxPrintData& data = preview.GetPrintDialogData().GetPrintData();
  data.SetPrinterName("Print to File");
  data.ConvertToNative();
  auto* native = static_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  GtkPrintSettings* settings = native->GetPrintConfig();
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gchar* uri = g_filename_to_uri(file.c_str(), nullptr, nullptr);
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
  g_free(uri);
}

}  // namespace print_dialog_driving
