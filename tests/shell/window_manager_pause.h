#pragma once
// A window manager slow to answer, as on a loaded machine: its process stands still for a
// while and goes on by itself, whatever the program under test waits for meanwhile.
#include <signal.h>
#include <sys/types.h>

#include <optional>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/toplevel.h>

// A CARDINAL the window manager wrote on `window`, if any.
inline std::optional<long> WindowManagerCardinal(Display* display, Window window,
                                                 const char* name) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, XA_CARDINAL,
                     &type, &format, &count, &remaining, &data);
  std::optional<long> value;
  if (type == XA_CARDINAL && format == 32 && count == 1) {
    value = *reinterpret_cast<const long*>(data);
  }
  if (data != nullptr) XFree(data);
  return value;
}

// The process of the window manager that runs the display, as it tells it: openbox on the root
// window, others on the window they show their support of the desktop's conventions on.
inline std::optional<pid_t> WindowManagerProcess() {
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  const Window root = DefaultRootWindow(display);
  if (const std::optional<long> openbox = WindowManagerCardinal(display, root, "_OPENBOX_PID")) {
    return static_cast<pid_t>(*openbox);
  }
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, root, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1,
                     False, XA_WINDOW, &type, &format, &count, &remaining, &data);
  std::optional<pid_t> process;
  if (type == XA_WINDOW && format == 32 && count == 1) {
    const Window check = *reinterpret_cast<const Window*>(data);
    if (const std::optional<long> pid = WindowManagerCardinal(display, check, "_NET_WM_PID")) {
      process = static_cast<pid_t>(*pid);
    }
  }
  if (data != nullptr) XFree(data);
  return process;
}

// Stops the window manager's `process` for `milliseconds` from its making: requests to it
// wait that long, as the program waits for its answers on the interface thread. (The standard
// <chrono> does not build with the program's execution character set.)
class WindowManagerPause {
 public:
  WindowManagerPause(pid_t process, int milliseconds) {
    kill(process, SIGSTOP);
    resume_ = std::thread([process, milliseconds] {
      g_usleep(static_cast<gulong>(milliseconds) * 1000);
      kill(process, SIGCONT);
    });
  }
  ~WindowManagerPause() { resume_.join(); }
  WindowManagerPause(const WindowManagerPause&) = delete;
  WindowManagerPause& operator=(const WindowManagerPause&) = delete;

 private:
  std::thread resume_;
};

// Writes zeros for the frame of `window` from another client, as the window manager does when
// it lets a window go: the program learns of them only when it next reads from the X server,
// as it does of a late write.
inline void WriteFrameOfAWindowLetGo(const wxTopLevelWindow& window) {
  Display* other = XOpenDisplay(nullptr);
  const long zeros[4] = {0, 0, 0, 0};
  XChangeProperty(other, GDK_WINDOW_XID(gtk_widget_get_window(window.GetHandle())),
                  XInternAtom(other, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(zeros), 4);
  XSync(other, False);
  XCloseDisplay(other);
}
