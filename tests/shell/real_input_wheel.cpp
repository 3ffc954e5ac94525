#include "real_input.h"

// After every other header: the test extension's headers define names (COUNT, ...) that the
// toolkits' and the program's headers use.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

void TurnWheelOver(wxWindow& window, bool up, bool control) {
  ASSERT_TRUE(PointAtUncovered(window));
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  const unsigned int controlKey = XKeysymToKeycode(display, XK_Control_L);
  const unsigned int button = up ? 4 : 5;
  if (control) XTestFakeKeyEvent(display, controlKey, True, CurrentTime);
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  XTestFakeButtonEvent(display, button, False, CurrentTime);
  if (control) XTestFakeKeyEvent(display, controlKey, False, CurrentTime);
  XSync(display, False);
  wxTheApp->Yield(true);
}
