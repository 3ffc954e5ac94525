#include "platform/wx_window_frame.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

namespace platform {

namespace {

struct FramedCall {
  wxTopLevelWindow* window;
  std::function<void()> framed;
  gulong handler = 0;
};

gboolean OnPropertyNotify(GtkWidget* widget, GdkEventProperty* event, gpointer data) {
  auto* call = static_cast<FramedCall*>(data);
  if (event->state != GDK_PROPERTY_NEW_VALUE ||
      event->atom != gdk_atom_intern_static_string("_NET_FRAME_EXTENTS")) {
    return FALSE;
  }
  // After every handler of this event, wx's among them, which takes the frame; a pending call
  // goes with the window.
  call->window->CallAfter(call->framed);
  g_signal_handler_disconnect(widget, call->handler);  // frees the call
  return FALSE;
}

void DeleteCall(gpointer data, GClosure*) { delete static_cast<FramedCall*>(data); }

}  // namespace

wxRect FrameRect(const wxWindow& window) {
  if (!window.IsTopLevel()) return window.GetScreenRect();
  GtkWidget* widget = window.GetHandle();
  GdkWindow* gdkWindow = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
  if (gdkWindow == nullptr) return window.GetRect();
  GdkRectangle frame;
  gdk_window_get_frame_extents(gdkWindow, &frame);
  return wxRect(frame.x, frame.y, frame.width, frame.height);
}

void WhenFramed(wxTopLevelWindow& window, std::function<void()> framed) {
  GtkWidget* widget = window.GetHandle();
  if (widget == nullptr) return;
  // One call waits per window: without a window manager none is ever made, and a window shown
  // again and again must not gather them.
  g_signal_handlers_disconnect_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                       reinterpret_cast<gpointer>(&OnPropertyNotify), nullptr);
  auto* call = new FramedCall{&window, std::move(framed)};
  call->handler = g_signal_connect_data(widget, "property-notify-event",
                                        G_CALLBACK(OnPropertyNotify), call, DeleteCall,
                                        G_CONNECT_AFTER);
}

}  // namespace platform
