/*
 * Reads and follows the mnemonics-visible state of the GTK window that holds a wx control.
 * MnemonicsShown asks for it now, and RepaintWhenMnemonicsShow queues a redraw of the control's
 * widget on each change of that property.
 */
#include "platform/wx_mnemonics.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace platform {

namespace {

GtkWindow* TopLevelOf(const wxWindow& control) {
  // wxGetTopLevelParent takes a non-const pointer; the control is only read.
  const wxWindow* top = wxGetTopLevelParent(const_cast<wxWindow*>(&control));
  GtkWidget* widget = top != nullptr ? top->GetHandle() : nullptr;
  // A top window whose handle is not a GtkWindow counts as none, so MnemonicsShown answers false
  // and RepaintWhenMnemonicsShow connects nothing.
  return widget != nullptr && GTK_IS_WINDOW(widget) ? GTK_WINDOW(widget) : nullptr;
}

void Repaint(GtkWidget* control) { gtk_widget_queue_draw(control); }

}  // namespace

bool MnemonicsShown(const wxWindow& control) {
  GtkWindow* top = TopLevelOf(control);
  return top != nullptr && gtk_window_get_mnemonics_visible(top) != FALSE;
}

void RepaintWhenMnemonicsShow(wxWindow& control) {
  GtkWindow* top = TopLevelOf(control);
  GtkWidget* widget = control.GetHandle();
  if (top == nullptr || widget == nullptr) return;
  // The connection ends with the control's widget; the handler touches nothing else.
  g_signal_connect_object(top, "notify::mnemonics-visible", G_CALLBACK(Repaint), widget,
                          G_CONNECT_SWAPPED);
}

}  // namespace platform
