#pragma once
// Where the program's top-level windows open: over the window that owns them, wholly on the
// screen that shows the owner, wherever the user has moved the owner. Rectangles are frames
// on the screen, the window manager's frame included.
#include <functional>

#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

// The rectangle the program's layout puts a window at, for the window's size and the widths
// its frame adds across and down.
using WindowLayout = std::function<wxRect(const wxSize& size, const wxSize& frame)>;

// How every top-level window of the program is placed: once, before the window is next shown,
// at the rectangle `layout` gives, moved the least onto the work area of the screen that
// shows `owner` (the main screen without one) and cut to it where larger. The window gets a
// size event then.
void PlaceWindow(wxTopLevelWindow& window, const wxWindow* owner, WindowLayout layout);

// `rect` moved the least onto the screen that shows `owner` (the main screen without one), and
// cut to the screen's size where it is larger.
wxRect OnOwnersScreen(const wxWindow* owner, wxRect rect);

// The rectangle of a window that covers `owner` from its top-left corner, at most `size` large,
// on the owner's screen.
wxRect RectCovering(const wxWindow& owner, const wxSize& size);

// A window of `size` in the middle of `owner` (of the main screen without one), on the
// owner's screen.
wxRect RectCentredOver(const wxWindow* owner, const wxSize& size);

// The layout of a window at its own size in the middle of `owner`.
WindowLayout CentredOver(const wxWindow* owner);
