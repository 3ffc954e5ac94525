#pragma once
// What the desktop shows, read from the X server rather than from the toolkit: where a window
// stands with the window manager's frame, and the pixels of a part of the screen.
#include <algorithm>
#include <ostream>

#include <X11/Xlib.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include "real_input.h"

// The window's rectangle on the screen with the frame the window manager put round it.
inline wxRect ScreenRectOf(const wxTopLevelWindow& window) {
  GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle());
  if (gdkWindow == nullptr) return wxRect();
  GdkRectangle frame;
  gdk_window_get_frame_extents(gdkWindow, &frame);
  return wxRect(frame.x, frame.y, frame.width, frame.height);
}

// Whether the X server shows `window` inside the frame the window manager made for it. The
// window manager writes the frame's widths when the program asks, before it maps the window;
// until it has put the window into the frame and shown the frame at its place, the window
// stands where the X server has it, and reading its rectangle with those widths gives a place
// on the screen nobody chose. Without a frame, as without a window manager, it is shown once
// mapped.
inline bool IsInItsFrameOnScreen(GdkWindow* gdkWindow) {
  GdkRectangle frame;
  gdk_window_get_frame_extents(gdkWindow, &frame);
  Display* display = GDK_WINDOW_XDISPLAY(gdkWindow);
  const Window window = GDK_WINDOW_XID(gdkWindow);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  if (frame.width == attributes.width && frame.height == attributes.height) {
    return attributes.map_state == IsViewable;
  }
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return false;
  if (children != nullptr) XFree(children);
  // A window in a frame is viewable only once the window manager maps the frame.
  return parent != root && attributes.map_state == IsViewable;
}

// Whether `window` is on the screen with the frame the window manager put round it (at once
// without a window manager): from then on nothing moves or sizes it but the program and the
// user.
inline bool IsFramedOnScreen(const wxTopLevelWindow& window) {
  GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle());
  return gdkWindow != nullptr && gdk_window_is_viewable(gdkWindow) &&
         IsInItsFrameOnScreen(gdkWindow) && ScreenRectOf(window).GetSize() == window.GetSize();
}

// Shows a test's own frame in the middle of the screen at the size it was made with (its
// window manager's frame included) and waits until the screen shows it there. Framed is not
// enough: a window manager that answers the toolkit's first question about its frame more than
// a second late (on a loaded machine) gets the window mapped at 2 x 1 pixels, frames it there
// and sizes it afterwards, and a window opened over the frame meanwhile took that speck.
inline bool ShowFramedInTheMiddle(wxTopLevelWindow& window) {
  const wxRect rect = wxRect(window.GetSize()).CentreIn(wxDisplay(0u).GetClientArea());
  window.Show();
  if (!WaitUntil([&window] { return IsFramedOnScreen(window); })) return false;
  window.SetSize(rect);
  return WaitUntil(
      [&window, rect] { return IsFramedOnScreen(window) && ScreenRectOf(window) == rect; });
}

// The pixels the screen shows in `rect` (screen coordinates).
inline wxImage ScreenPixels(const wxRect& rect) {
  if (rect.IsEmpty()) return wxImage();
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y,
                                                 rect.width, rect.height);
  if (pixbuf == nullptr) return wxImage();
  wxImage image(rect.width, rect.height);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) {
      const guchar* pixel = pixels + y * stride + x * channels;
      image.SetRGB(x, y, pixel[0], pixel[1], pixel[2]);
    }
  }
  g_object_unref(pixbuf);
  return image;
}

// Whether two pictures of the screen hold the same pixels.
inline bool SamePixels(const wxImage& first, const wxImage& second) {
  return first.IsOk() && second.IsOk() && first.GetSize() == second.GetSize() &&
         std::equal(first.GetData(), first.GetData() + first.GetWidth() * first.GetHeight() * 3,
                    second.GetData());
}

// Rectangles in a test's messages.
inline std::ostream& operator<<(std::ostream& out, const wxRect& rect) {
  return out << "(" << rect.x << ", " << rect.y << ") " << rect.width << " x " << rect.height;
}

// Types `text` over the whole of `field` with real keys and checks that it shows whole: the
// width the field's text takes at the field's font is within the part of the field that shows
// text, inside the theme's frame and padding. Both depend on the locale: the program's users
// run it in a Japanese one, where the band's dialog units come out smaller.
inline void ExpectTypedTextShowsWhole(wxTextCtrl& field, const char* text) {
  ASSERT_TRUE(ClickToFocus(field)) << "the field did not take the focus from a click";
  TypeKey('A', wxMOD_CONTROL);
  TypeText(text);
  ExpectFieldBecomes(field, text, "typing");
  GtkEntry* entry = GTK_ENTRY(field.GetHandle());
  GdkRectangle area;
  gtk_entry_get_text_area(entry, &area);
  int textWidth = 0;
  pango_layout_get_pixel_size(gtk_entry_get_layout(entry), &textWidth, nullptr);
  EXPECT_GT(textWidth, 0);
  EXPECT_LE(textWidth, area.width) << "\"" << text << "\" takes " << textWidth
                                   << " px, the field shows " << area.width << " px of text";
}
