#pragma once
// Real input in windowed tests: keys and clicks go through the desktop (the toolkit's event
// simulation on Xvfb, with the window manager running) to a window that is shown, raised and
// active, as a user's do. The event loop runs until what the input should bring about has
// happened, within a bound: input reaches the program late on a loaded machine.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/event.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "event_waiting.h"
#include "platform/wx_text.h"

// The top-level window of `window` shown, raised and active. A dialog shown again would set
// its controls up anew (the toolkit sends it the init event on every Show): only a hidden
// window is shown.
inline bool BringToFront(wxWindow& window) {
  auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(&window));
  if (top == nullptr) return false;
  if (!top->IsShown()) top->Show();
  top->Raise();
  return WaitUntil([top] { return top->IsShown() && top->IsActive(); });
}

// The pointer moved to `point` of `window` (its middle by default).
inline void PointAt(wxWindow& window, wxPoint point = wxDefaultPosition) {
  if (point == wxDefaultPosition) {
    const wxSize size = window.GetClientSize();
    point = wxPoint(size.GetWidth() / 2, size.GetHeight() / 2);
  }
  wxUIActionSimulator().MouseMove(window.ClientToScreen(point));
  wxTheApp->Yield(true);
}

// Whether the X server has the pointer over `toplevel` (a top-level window) or a window
// inside it.
inline bool IsPointerOver(GdkWindow* toplevel) {
  GdkDevice* pointer =
      gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
  GdkWindow* under = gdk_device_get_window_at_position(pointer, nullptr, nullptr);
  return under != nullptr && gdk_window_get_toplevel(under) == toplevel;
}

// The pointer moved to `point` of `window` (its middle by default), where a click or the wheel
// reaches the window. The window manager may still be restacking: the wait lasts until the X
// server has the window's own top-level window under the pointer.
inline ::testing::AssertionResult PointAtUncovered(wxWindow& window,
                                                   wxPoint point = wxDefaultPosition) {
  PointAt(window, point);
  GdkWindow* own = gtk_widget_get_window(wxGetTopLevelParent(&window)->GetHandle());
  if (WaitUntil([own] { return IsPointerOver(own); })) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "another window covers the point clicked";
}

// A click of the left button at `point` of `window` (its middle by default), once nothing
// covers the point.
inline void ClickOn(wxWindow& window, wxPoint point = wxDefaultPosition) {
  ASSERT_TRUE(PointAtUncovered(window, point));
  wxUIActionSimulator().MouseClick();
  gdk_display_sync(gdk_display_get_default());
}

// The state the X server and the window manager gave the window, as the toolkit last heard
// it; unlike wx's own flag, which a window manager's map of a hidden window leaves wrong.
inline GdkWindowState ScreenStateOf(const wxTopLevelWindow& window) {
  GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle());
  return gdkWindow != nullptr ? gdk_window_get_state(gdkWindow) : GDK_WINDOW_STATE_WITHDRAWN;
}

// The window is mapped and not minimised: the user sees it (unless others cover it).
inline bool IsOnScreen(const wxTopLevelWindow& window) {
  GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle());
  return gdkWindow != nullptr && gdk_window_is_viewable(gdkWindow) &&
         (ScreenStateOf(window) & (GDK_WINDOW_STATE_WITHDRAWN | GDK_WINDOW_STATE_ICONIFIED)) == 0;
}

// Whether a tool tip is on screen.
inline bool IsToolTipShown() {
  GList* windows = gtk_window_list_toplevels();
  bool shown = false;
  for (GList* item = windows; item != nullptr; item = item->next) {
    auto* widget = GTK_WIDGET(item->data);
    shown = shown || (std::string(G_OBJECT_TYPE_NAME(widget)) == "GtkTooltipWindow" &&
                      gtk_widget_get_visible(widget));
  }
  g_list_free(windows);
  return shown;
}

// The X window of a top-level window, as the window manager's tools name it.
inline std::string XWindowId(const wxTopLevelWindow& window) {
  GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle());
  char id[32] = "0x0";
  if (gdkWindow != nullptr) {
    std::snprintf(id, sizeof id, "0x%lx", static_cast<unsigned long>(GDK_WINDOW_XID(gdkWindow)));
  }
  return id;
}

// Runs a desktop tool's `command` that asks the window manager to act on a window; the request
// goes through the X server, so the toolkit hears of the outcome later: wait for it.
inline void AskWindowManagerThrough(const std::string& command) {
  ASSERT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0) << command;
  gdk_display_sync(gdk_display_get_default());
  wxTheApp->Yield(true);
}

// Returns once the window manager has handled every request sent to it before, and the program
// every event that came of them: what has not happened by then does not happen. The window
// manager handles requests in order and answers a request for the frame of a window it does
// not manage by writing the frame into a property of that window; the answer is read back
// through the X server, behind the events that came before it, which the toolkit then handles.
inline void WaitForTheWindowManager() {
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  // Never mapped, so that the window manager never manages it.
  static const Window unmanaged =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom frame = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  XDeleteProperty(display, unmanaged, frame);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = unmanaged;
  request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureNotifyMask | SubstructureRedirectMask, &request);
  const auto answered = [display, frame] {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, unmanaged, frame, 0, 4, False, AnyPropertyType, &type, &format,
                       &count, &remaining, &data);
    if (data != nullptr) XFree(data);
    return type != None;
  };
  ASSERT_TRUE(WaitUntil(answered)) << "the window manager did not answer";
  wxTheApp->Yield(true);
}

// Asks the window manager to act on `window` with wmctrl's `action`.
inline void AskWindowManager(const wxTopLevelWindow& window, const char* action) {
  AskWindowManagerThrough(std::string("wmctrl -i ") + action + " " + XWindowId(window));
}

// As a taskbar click or Alt+Tab does.
inline void AskWindowManagerToActivate(const wxTopLevelWindow& window) {
  AskWindowManager(window, "-a");
}

// As the close button of the window's frame does.
inline void AskWindowManagerToClose(const wxTopLevelWindow& window) {
  AskWindowManager(window, "-c");
}

// The mouse wheel turned one notch over the middle of `window`, away from the user (`up`) or
// towards them, with Ctrl held when `control`. The toolkit's simulation has no wheel: the X
// server's test extension sends it, as a mouse does.
void TurnWheelOver(wxWindow& window, bool up, bool control);

// As the minimise button of the window's frame or a taskbar does: the request to iconify the
// window, through the X server.
inline void AskWindowManagerToMinimise(const wxTopLevelWindow& window) {
  AskWindowManagerThrough("xdotool windowminimize " + XWindowId(window));
}

inline void DoubleClickOn(wxWindow& window, wxPoint point = wxDefaultPosition) {
  ASSERT_TRUE(PointAtUncovered(window, point));
  wxUIActionSimulator().MouseDblClick();
  gdk_display_sync(gdk_display_get_default());
}

// A click into `control` after its window was brought to the front; true once it has the focus.
inline bool ClickToFocus(wxWindow& control) {
  if (!BringToFront(control)) return false;
  ClickOn(control);
  return WaitUntil([&control] { return wxWindow::FindFocus() == &control; });
}

// A key pressed and released, with `modifiers` held (wxMOD_CONTROL ...).
inline void TypeKey(int key, int modifiers = wxMOD_NONE) {
  wxUIActionSimulator().Char(key, modifiers);
}

// For a handler of wxEVT_MENU_OPEN: `keys` pressed in the pop-up menu that opened, once it
// holds the keyboard; keys sent before that go to the window below.
inline void TypeKeysIntoOpenedMenu(wxMenuEvent& event, std::vector<int> keys) {
  event.Skip();
  wxTheApp->CallAfter([keys = std::move(keys)] {
    for (const int key : keys) TypeKey(key);
  });
}

// Single-byte characters typed one by one.
inline void TypeText(const char* text) { wxUIActionSimulator().Text(text); }

// Puts `text` on the clipboard, as a copy in another program does.
inline void CopyToClipboard(const std::string& text) {
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
  wxTheClipboard->Close();
}

// Whether `field` comes to hold `text` (UTF-8) within the wait; the test fails, saying which
// step went wrong, when it does not.
inline void ExpectFieldBecomes(wxTextCtrl& field, const std::string& text, const char* step) {
  EXPECT_TRUE(WaitUntil([&] { return field.GetValue().utf8_string() == text; }, 3000))
      << step << ": the field holds \"" << field.GetValue().utf8_string() << "\", not \"" << text
      << "\"";
}

// The limits of an edit field under test: which characters it takes and how many.
struct EditFieldLimits {
  bool takesLetters = true;
  int maxLength = 0;  // 0: no limit
};

// Pastes `text` over the whole of `field` with real keys; returns once the field has heard of
// the change (a refused paste leaves nothing else to wait for).
inline void PasteOverAll(wxTextCtrl& field, const std::string& text) {
  int changes = 0;
  const auto count = [&changes](wxCommandEvent& event) {
    ++changes;
    event.Skip();
  };
  field.Bind(wxEVT_TEXT, count);
  CopyToClipboard(text);
  TypeKey('A', wxMOD_CONTROL);
  TypeKey('V', wxMOD_CONTROL);
  EXPECT_TRUE(WaitUntil([&changes] { return changes > 0; }, 3000))
      << "the paste of \"" << text << "\" never reached the field";
  field.Unbind(wxEVT_TEXT, count);
}

// Edits `field` with real keys and the mouse as a user does: clicks into it, selects all and
// types over it, moves to the end and erases backwards, goes home and deletes forwards, types
// a letter (which a field of digits refuses), types past its length,
// selects a word with a double-click and types over it, and pastes. A field that refuses
// letters keeps its text when a paste brings letters, Japanese or more digits than it holds.
// The field ends holding "42".
inline void ExpectTheFieldTakesEditing(wxTextCtrl& field, const EditFieldLimits& limits) {
  ASSERT_TRUE(ClickToFocus(field)) << "the field did not take the focus from a click";
  TypeKey('A', wxMOD_CONTROL);
  TypeText("12");
  ExpectFieldBecomes(field, "12", "select-all and typing");
  TypeKey(WXK_END);
  TypeKey(WXK_BACK);
  TypeText("5");
  ExpectFieldBecomes(field, "15", "End, BackSpace and typing");
  TypeKey(WXK_HOME);
  TypeKey(WXK_DELETE);
  ExpectFieldBecomes(field, "5", "Home and Delete");
  TypeKey(WXK_END);
  TypeText("x3");
  ExpectFieldBecomes(field, limits.takesLetters ? "5x3" : "53", "a letter and a digit");
  if (limits.maxLength > 0) {
    TypeKey('A', wxMOD_CONTROL);
    TypeText(std::string(static_cast<std::size_t>(limits.maxLength) + 1, '9').c_str());
    ExpectFieldBecomes(field, std::string(static_cast<std::size_t>(limits.maxLength), '9'),
                       "typing past the field's length");
  }
  DoubleClickOn(field);
  TypeText("7");
  ExpectFieldBecomes(field, "7", "a double-click and typing");
  CopyToClipboard("42");
  TypeKey('A', wxMOD_CONTROL);
  TypeKey('V', wxMOD_CONTROL);
  ExpectFieldBecomes(field, "42", "select-all and paste");
  if (limits.takesLetters) return;
  std::vector<std::string> refused = {"abc", "wxyz", "\xE3\x81\x82\xE3\x81\x84"};  // あい
  if (limits.maxLength > 0) {
    refused.push_back(std::string(static_cast<std::size_t>(limits.maxLength) + 2, '5'));
  }
  for (const std::string& text : refused) {
    PasteOverAll(field, text);
    ExpectFieldBecomes(field, "42", ("a paste of \"" + text + "\"").c_str());
  }
}

// The controls of `window` that Tab can reach: those shown and enabled that take the focus
// from the keyboard, containers left out.
inline void CollectTabStops(wxWindow& window, std::set<wxWindow*>& stops) {
  for (wxWindow* child : window.GetChildren()) {
    if (child->IsTopLevel() || !child->IsShownOnScreen() || !child->IsEnabled()) continue;
    if (child->GetChildren().empty()) {
      if (child->AcceptsFocusFromKeyboard()) stops.insert(child);
    } else {
      CollectTabStops(*child, stops);
    }
  }
}

// From `first`, clicked into, Tab and then Shift+Tab, each pressed as often as its window has
// controls to reach, give the focus to every one of them in turn; the focus never leaves the
// window nor stops on a window that takes no key.
inline void ExpectTabGoesRoundEveryControl(wxWindow& first) {
  wxWindow* window = wxGetTopLevelParent(&first);
  std::set<wxWindow*> stops;
  CollectTabStops(*window, stops);
  ASSERT_TRUE(ClickToFocus(first)) << "the control did not take the focus from a click";
  for (const int modifiers : {wxMOD_NONE, wxMOD_SHIFT}) {
    SCOPED_TRACE(modifiers == wxMOD_NONE ? "Tab" : "Shift+Tab");
    std::set<wxWindow*> reached;
    for (std::size_t press = 0; press < stops.size(); ++press) {
      wxWindow* before = wxWindow::FindFocus();
      TypeKey(WXK_TAB, modifiers);
      ASSERT_TRUE(WaitUntil([before] { return wxWindow::FindFocus() != before; }))
          << "press " << press + 1 << " left the focus where it was";
      wxWindow* focused = wxWindow::FindFocus();
      ASSERT_TRUE(focused != nullptr && stops.count(focused) != 0)
          << "press " << press + 1 << " put the focus on no control of the window";
      reached.insert(focused);
    }
    for (wxWindow* stop : stops) {
      EXPECT_TRUE(reached.count(stop) != 0)
          << "never reached: id " << stop->GetId() << " " << platform::FromWx(stop->GetLabel());
    }
  }
}

// A real click on the text of `line` of `list` (not on its tick box), which selects the line;
// then Space, which ticks it.
inline void TickLineWithSpace(wxCheckListBox& list, int line) {
  const wxSize size = list.GetClientSize();
  const int x = size.GetWidth() * 2 / 3;
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < size.GetHeight(); ++y) {
    if (list.HitTest(x, y) != line) continue;
    if (top < 0) top = y;
    bottom = y;
  }
  ASSERT_GE(top, 0) << "line " << line << " is not in view";
  ASSERT_FALSE(list.IsChecked(static_cast<unsigned int>(line)));
  ASSERT_TRUE(BringToFront(list));
  ClickOn(list, wxPoint(x, (top + bottom) / 2));
  ASSERT_TRUE(WaitUntil([&] {
    return wxWindow::FindFocus() == &list && list.GetSelection() == line;
  })) << "the click did not select line "
      << line;
  TypeKey(WXK_SPACE);
  ASSERT_TRUE(WaitUntil([&] { return list.IsChecked(static_cast<unsigned int>(line)); }))
      << "Space did not tick line " << line;
}

// The left Alt key pressed (`down`) or released alone, as a user holds it to see the
// mnemonics of a window; the toolkit's simulation presses a modifier only with another key.
void HoldAlt(bool down);

// Down (or Up) pressed and released `times` times at once, as a user holding the key does;
// the toolkit's simulation waits for each key, far too long for a long list.
void PressArrowKey(bool down, int times);

// Whether the drop-down list of `choice` is open.
inline bool IsDroppedDown(wxChoice& choice) {
  gboolean shown = FALSE;
  g_object_get(choice.GetHandle(), "popup-shown", &shown, nullptr);
  return shown != FALSE;
}

// Whether the keyboard goes to `window` or a widget inside it. The toolkit does not report the
// focus of a drop-down field's own button as the field's.
inline bool HasKeyboard(wxWindow& window) {
  GtkWidget* focused = gtk_window_get_focus(GTK_WINDOW(wxGetTopLevelParent(&window)->GetHandle()));
  return focused != nullptr &&
         (focused == window.GetHandle() || gtk_widget_is_ancestor(focused, window.GetHandle()));
}

// Line `line` of `choice` chosen as a keyboard user does: a click gives the field the focus
// (and drops its list down, which Escape closes again), then Home, End, Up and Down step to
// the line, each a "changed" of the field.
inline void ChooseWithKeys(wxChoice& choice, int line) {
  ASSERT_TRUE(BringToFront(choice));
  ClickOn(choice);
  ASSERT_TRUE(WaitUntil([&choice] { return IsDroppedDown(choice); })) << "the list did not drop";
  TypeKey(WXK_ESCAPE);
  ASSERT_TRUE(WaitUntil([&choice] { return !IsDroppedDown(choice) && HasKeyboard(choice); }))
      << "the field did not keep the focus";
  const int last = static_cast<int>(choice.GetCount()) - 1;
  int at = choice.GetSelection();
  if (line < std::abs(line - at)) {
    TypeKey(WXK_HOME);
    at = 0;
  } else if (last - line < std::abs(line - at)) {
    TypeKey(WXK_END);
    at = last;
  }
  PressArrowKey(line > at, std::abs(line - at));
  ASSERT_TRUE(WaitUntil([&choice, line] { return choice.GetSelection() == line; }, 30000))
      << "the keys did not reach line " << line;
}

// A real click on the tab of page `page` of `book`.
inline void ClickOnTab(wxNotebook& book, int page) {
  const wxSize size = book.GetClientSize();
  for (int y = 0; y < size.GetHeight(); y += 2) {
    for (int x = 0; x < size.GetWidth(); x += 4) {
      long flags = 0;
      if (book.HitTest(wxPoint(x, y), &flags) != page || (flags & wxBK_HITTEST_ONLABEL) == 0) {
        continue;
      }
      ASSERT_TRUE(BringToFront(book));
      ClickOn(book, wxPoint(x, y));
      ASSERT_TRUE(WaitUntil([&book, page] { return book.GetSelection() == page; }))
          << "the click did not select page " << page;
      return;
    }
  }
  FAIL() << "the tab of page " << page << " is not in view";
}
