#include "real_input.h"

// After every other header: the test extension's headers define names (COUNT, ...) that the
// toolkits' and the program's headers use.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

void HoldAlt(bool down) {
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Alt_L), down ? True : False,
                    CurrentTime);
  XSync(display, False);
  wxTheApp->Yield(true);
}

void PressArrowKey(bool down, int times) {
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  const unsigned int key = XKeysymToKeycode(display, down ? XK_Down : XK_Up);
  for (int press = 0; press < times; ++press) {
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
  }
  XSync(display, False);
  wxTheApp->Yield(true);
}
