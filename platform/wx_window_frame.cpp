#include "platform/wx_window_frame.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/toplevel.h>

#include <optional>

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

// How long the window manager may take to answer a request for a frame: a window is shown at
// once without the answer.
constexpr gint64 kFrameAnswerMicroseconds = 250000;

// Widths of a frame's sides, as the window manager tells them.
struct FrameSides {
  long left, right, top, bottom;
};

std::optional<FrameSides> ReadFrameSides(Display* display, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const int status =
      XGetWindowProperty(display, window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4,
                         False, XA_CARDINAL, &type, &format, &count, &remaining, &data);
  std::optional<FrameSides> sides;
  if (status == Success && type == XA_CARDINAL && format == 32 && count == 4) {
    const auto* values = reinterpret_cast<const long*>(data);
    sides = FrameSides{values[0], values[1], values[2], values[3]};
  }
  if (data != nullptr) XFree(data);
  return sides;
}

// Asks the window manager for the frame it would put round `widget`, realized but not yet
// shown, and waits for the answer; the property it writes also tells wx and GDK the frame. A
// window of a fixed size gets a thinner frame (no grip to size it by); the toolkit tells the
// window manager so only when it shows the window, so `fixedSize` tells it first.
std::optional<FrameSides> RequestFrameSides(GtkWidget* widget, const wxSize& fixedSize) {
  GdkScreen* screen = gtk_widget_get_screen(widget);
  if (!GDK_IS_X11_SCREEN(screen) ||
      !gdk_x11_screen_supports_net_wm_hint(
          screen, gdk_atom_intern_static_string("_NET_REQUEST_FRAME_EXTENTS"))) {
    return std::nullopt;
  }
  if (!gtk_window_get_resizable(GTK_WINDOW(widget))) {
    GdkGeometry hints{};
    hints.min_width = hints.max_width = fixedSize.GetWidth();
    hints.min_height = hints.max_height = fixedSize.GetHeight();
    gdk_window_set_geometry_hints(gtk_widget_get_window(widget), &hints,
                                  GdkWindowHints(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
  }
  Display* display = GDK_SCREEN_XDISPLAY(screen);
  const Window window = GDK_WINDOW_XID(gtk_widget_get_window(widget));
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureNotifyMask | SubstructureRedirectMask, &request);
  const gint64 deadline = g_get_monotonic_time() + kFrameAnswerMicroseconds;
  for (;;) {
    XSync(display, False);
    if (std::optional<FrameSides> sides = ReadFrameSides(display, window)) return sides;
    if (g_get_monotonic_time() >= deadline) return std::nullopt;
    g_usleep(2000);
  }
}

// `window`'s size with the frame the window manager will put round it; wx's own guess without
// an answer.
wxSize FramedSize(wxTopLevelWindow& window) {
  const wxSize client = window.GetClientSize();
  const std::optional<FrameSides> sides = RequestFrameSides(window.GetHandle(), client);
  if (!sides) return window.GetSize();
  return client + wxSize(static_cast<int>(sides->left + sides->right),
                         static_cast<int>(sides->top + sides->bottom));
}

struct RealizedCall {
  wxTopLevelWindow* window;
  std::function<void(const wxSize&)> place;
  gulong handler = 0;
};

void OnRealize(GtkWidget* widget, gpointer data) {
  auto* call = static_cast<RealizedCall*>(data);
  call->place(FramedSize(*call->window));
  g_signal_handler_disconnect(widget, call->handler);  // frees the call
}

void DeleteRealizedCall(gpointer data, GClosure*) { delete static_cast<RealizedCall*>(data); }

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

void PlaceBeforeMap(wxTopLevelWindow& window, std::function<void(const wxSize&)> place) {
  GtkWidget* widget = window.GetHandle();
  if (widget == nullptr) return;
  if (gtk_widget_get_realized(widget)) {
    place(FramedSize(window));
    return;
  }
  // Once GTK has made the X window, before it maps it: realizing it here instead would keep
  // GTK from choosing the control that takes the focus when the window opens.
  auto* call = new RealizedCall{&window, std::move(place)};
  call->handler = g_signal_connect_data(widget, "realize", G_CALLBACK(OnRealize), call,
                                        DeleteRealizedCall, G_CONNECT_AFTER);
}

void WhenFramed(wxTopLevelWindow& window, std::function<void()> framed) {
  GtkWidget* widget = window.GetHandle();
  if (widget == nullptr) return;
  // One call waits per window: without a window manager none is ever made, and a window shown
  // again and again must not gather them.
  g_signal_handlers_disconnect_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                       reinterpret_cast<gpointer>(&OnPropertyNotify), nullptr);
  auto* call = new FramedCall{&window, std::move(framed)};
  call->handler =
      g_signal_connect_data(widget, "property-notify-event", G_CALLBACK(OnPropertyNotify), call,
                            DeleteCall, G_CONNECT_AFTER);
}

}  // namespace platform
