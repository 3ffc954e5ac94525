#include "platform/wx_window_frame.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <poll.h>
#include <wx/toplevel.h>

#include <optional>

namespace platform {

namespace {

// How long the window manager may take to answer a request for a frame, as long as the
// toolkit waits for its own: a window is shown without the answer after that.
constexpr gint64 kFrameAnswerMicroseconds = 1000000;

// Cleared once a window manager has let a request go unanswered: later windows do not wait.
bool g_windowManagerAnswers = true;

// Widths of a frame's sides, as the window manager tells them.
struct FrameSides {
  long left, right, top, bottom;
};

Atom FrameExtentsAtom(Display* display) {
  return XInternAtom(display, "_NET_FRAME_EXTENTS", False);
}

std::optional<FrameSides> ReadFrameSides(Display* display, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, FrameExtentsAtom(display), 0, 4, False,
                                        XA_CARDINAL, &type, &format, &count, &remaining, &data);
  std::optional<FrameSides> sides;
  if (status == Success && type == XA_CARDINAL && format == 32 && count == 4) {
    const auto* values = reinterpret_cast<const long*>(data);
    sides = FrameSides{values[0], values[1], values[2], values[3]};
  }
  if (data != nullptr) XFree(data);
  return sides;
}

// The new frame of one window, looked for among the events the X server has sent.
struct FrameAnswer {
  Window window;
  Atom atom;
  bool seen = false;
};

Bool NoteFrameAnswer(Display*, XEvent* event, XPointer data) {
  auto* answer = reinterpret_cast<FrameAnswer*>(data);
  if (event->type == PropertyNotify && event->xproperty.window == answer->window &&
      event->xproperty.atom == answer->atom && event->xproperty.state == PropertyNewValue) {
    answer->seen = true;
  }
  // Every event stays queued: the toolkit takes the frame from this one too.
  return False;
}

// Sleeps until the window manager has written `window`'s frame, or until the deadline.
bool AwaitFrameAnswer(Display* display, Window window) {
  FrameAnswer answer{window, FrameExtentsAtom(display)};
  const gint64 deadline = g_get_monotonic_time() + kFrameAnswerMicroseconds;
  for (;;) {
    XEvent unused;
    // Sends what is queued, reads what has arrived and looks at every queued event.
    XCheckIfEvent(display, &unused, &NoteFrameAnswer, reinterpret_cast<XPointer>(&answer));
    if (answer.seen) return true;
    const gint64 left = deadline - g_get_monotonic_time();
    if (left <= 0) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>((left + 999) / 1000));
  }
}

// Asks the window manager for the frame it would put round `widget`, realized but not yet
// framed, and awaits the answer; the property it writes also tells wx and GDK the frame. A
// window of a fixed size gets a thinner frame (no grip to size it by); the toolkit tells the
// window manager so only when it shows the window, so `fixedSize` tells it first.
std::optional<FrameSides> RequestFrameSides(GtkWidget* widget, const wxSize& fixedSize) {
  GdkScreen* screen = gtk_widget_get_screen(widget);
  if (!g_windowManagerAnswers || !GDK_IS_X11_SCREEN(screen) ||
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
  if (!AwaitFrameAnswer(display, window)) {
    g_windowManagerAnswers = false;
    return std::nullopt;
  }
  return ReadFrameSides(display, window);
}

// Where a window keeps the last frame the window manager wrote round it.
constexpr char kLastFrameKey[] = "velmora-last-frame";

void DeleteFrameSides(gpointer sides) { delete static_cast<FrameSides*>(sides); }

// The frame the window manager has written round `window`, which the window keeps; none while
// it has written none, or zeros, as it does for a window it no longer shows.
std::optional<FrameSides> WrittenFrameSides(const wxTopLevelWindow& window) {
  GtkWidget* widget = window.GetHandle();
  GdkWindow* gdkWindow = gtk_widget_get_window(widget);
  if (gdkWindow == nullptr || !GDK_IS_X11_WINDOW(gdkWindow)) return std::nullopt;
  const std::optional<FrameSides> sides =
      ReadFrameSides(GDK_WINDOW_XDISPLAY(gdkWindow), GDK_WINDOW_XID(gdkWindow));
  if (!sides || sides->left + sides->right + sides->top + sides->bottom == 0) return std::nullopt;
  g_object_set_data_full(G_OBJECT(widget), kLastFrameKey, new FrameSides(*sides),
                         &DeleteFrameSides);
  return sides;
}

// The frame the window manager wrote round `window` when it last showed it; none for a window
// never framed.
std::optional<FrameSides> LastFrameSides(const wxTopLevelWindow& window) {
  const auto* sides = static_cast<const FrameSides*>(
      g_object_get_data(G_OBJECT(window.GetHandle()), kLastFrameKey));
  if (sides == nullptr) return std::nullopt;
  return *sides;
}

// The frame of `window`, realized: as the window manager wrote it when it framed the window
// or answered a request before, else as it answers now; none without an answer. A window shown
// again keeps the frame it had: the window manager writes zeros for it when it lets it go,
// possibly late, and those zeros could pass for the answer to a request.
std::optional<FrameSides> FrameSidesOf(wxTopLevelWindow& window) {
  GtkWidget* widget = window.GetHandle();
  if (!GDK_IS_X11_WINDOW(gtk_widget_get_window(widget))) return std::nullopt;
  if (std::optional<FrameSides> written = WrittenFrameSides(window)) return written;
  if (std::optional<FrameSides> last = LastFrameSides(window)) return last;
  return RequestFrameSides(widget, window.GetClientSize());
}

using Place = std::function<void(const wxSize&, const wxSize&)>;

// `place` with wx's own size and frame of `window`.
void PlaceAsWxKnowsIt(wxTopLevelWindow& window, const Place& place) {
  place(window.GetSize(), window.GetSize() - window.GetClientSize());
}

// `place` with `window`'s client size in the frame of `sides`.
void PlaceInFrame(wxTopLevelWindow& window, const FrameSides& sides, const Place& place) {
  const wxSize frame(static_cast<int>(sides.left + sides.right),
                     static_cast<int>(sides.top + sides.bottom));
  place(window.GetClientSize() + frame, frame);
}

struct FramedCall {
  wxTopLevelWindow* window;
  Place place;
  gulong handler = 0;
};

gboolean OnPropertyNotify(GtkWidget* widget, GdkEventProperty* event, gpointer data) {
  auto* call = static_cast<FramedCall*>(data);
  if (event->state != GDK_PROPERTY_NEW_VALUE ||
      event->atom != gdk_atom_intern_static_string("_NET_FRAME_EXTENTS")) {
    return FALSE;
  }
  // Zeros are the frame of a window let go, written late: the window's own comes after them.
  if (!WrittenFrameSides(*call->window)) return FALSE;
  // After every handler of this event, wx's among them, which sizes the window by the frame;
  // with the frame as it stands then, which wx may have taken zeros for; a pending call goes
  // with the window.
  call->window->CallAfter([window = call->window, place = call->place] {
    if (const std::optional<FrameSides> sides = WrittenFrameSides(*window)) {
      PlaceInFrame(*window, *sides, place);
    }
  });
  g_signal_handler_disconnect(widget, call->handler);  // frees the call
  return FALSE;
}

void DeleteFramedCall(gpointer data, GClosure*) { delete static_cast<FramedCall*>(data); }

void PlaceNow(wxTopLevelWindow& window, const Place& place) {
  if (const std::optional<FrameSides> sides = FrameSidesOf(window)) {
    PlaceInFrame(window, *sides, place);
  } else {
    PlaceAsWxKnowsIt(window, place);
  }
  // Once more when the window manager has put the frame round the window (never without a
  // window manager) and wx has taken it: wx may size the window again with it.
  GtkWidget* widget = window.GetHandle();
  g_signal_handlers_disconnect_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                       reinterpret_cast<gpointer>(&OnPropertyNotify), nullptr);
  auto* call = new FramedCall{&window, place};
  call->handler =
      g_signal_connect_data(widget, "property-notify-event", G_CALLBACK(OnPropertyNotify), call,
                            DeleteFramedCall, G_CONNECT_AFTER);
}

struct RealizedCall {
  wxTopLevelWindow* window;
  Place place;
  gulong handler = 0;
};

// Once the toolkit has made the X window of the window the call waits for.
void OnRealize(GtkWidget* widget, gpointer data) {
  auto* call = static_cast<RealizedCall*>(data);
  PlaceNow(*call->window, call->place);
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

void PlaceBeforeMap(wxTopLevelWindow& window, Place place) {
  GtkWidget* widget = window.GetHandle();
  if (widget == nullptr) return;
  if (gtk_widget_get_realized(widget)) {
    PlaceNow(window, place);
    return;
  }
  // Once GTK has made the X window, before it maps it; realizing it here instead would keep
  // GTK from choosing the control that takes the focus when the window opens. A call still
  // waiting from an earlier placement gives way.
  g_signal_handlers_disconnect_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                       reinterpret_cast<gpointer>(&OnRealize), nullptr);
  auto* call = new RealizedCall{&window, std::move(place)};
  call->handler = g_signal_connect_data(widget, "realize", G_CALLBACK(OnRealize), call,
                                        DeleteRealizedCall, G_CONNECT_AFTER);
}

}  // namespace platform
