#pragma once
// Where the program's top-level windows open: over the window that owns them, wholly on the
// screen that shows the owner, wherever the user has moved the owner. Rectangles are frames
// on the screen, the window manager's frame included.
#include <functional>

#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

// `rect` moved the least onto the screen that shows `owner` (the main screen without one), and
// cut to the screen's size where it is larger.
wxRect OnOwnersScreen(const wxWindow* owner, wxRect rect);

// The rectangle of a window that covers `owner` from its top-left corner, at most `size` large,
// on the owner's screen.
wxRect RectCovering(const wxWindow& owner, const wxSize& size);

// A window of `size` in the middle of `owner` (of the main screen without one), on the
// owner's screen.
wxRect RectCentredOver(const wxWindow* owner, const wxSize& size);

// Runs `place`, which sizes and places `window`, now and again once the window manager has
// framed the window: the first time wx reckoned the size with a guessed frame.
void PlaceNowAndWhenFramed(wxTopLevelWindow& window, const std::function<void()>& place);

// Moves `window`, a dialog not yet shown, into the middle of `owner` on the owner's screen, its
// frame counted in: the toolkit centres a dialog without the frames and lets the frame hang off
// the screen over an owner near its edge.
void PlaceCentredBeforeShow(const wxWindow* owner, wxTopLevelWindow& window);
