#pragma once
// A top-level window's frame as the window manager puts it round the window. wx reads a
// window's position without that frame, and reckons the size it sets with the frame of the
// window of the same kind it saw last (a fixed-size dialog has a thinner one): the X server
// knows the frame, and once the window manager has framed a window wx knows it too.
#include <functional>

#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

namespace platform {

// A top-level window's rectangle on the screen with its frame (wx's own before the window is
// realized); another window's rectangle on the screen.
wxRect FrameRect(const wxWindow& window);

// Calls `place` with the window's size, the frame the window manager will put round it
// included, when the toolkit is about to show the window first: the frame is asked of the
// window manager before the window is mapped, so `place` can move it before it is seen. At once
// for a window shown before; with wx's own guess where the window manager does not answer.
void PlaceBeforeMap(wxTopLevelWindow& window, std::function<void(const wxSize&)> place);

// Calls `framed` once, the next time the window manager tells the window's frame (it does so
// each time it maps the window) and wx has taken it: a size set before was reckoned with a
// guessed frame. Never called without a window manager; a later call for the same window
// takes the place of one still waiting.
void WhenFramed(wxTopLevelWindow& window, std::function<void()> framed);

}  // namespace platform
