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

// Calls `place` with the window's size and the widths the frame the window manager puts round
// it adds across and down, before the window is next mapped: when the toolkit makes the X
// window of a window never shown, at once for one shown before or on the screen. A window the
// window manager has not framed yet has its frame asked of the window manager, and the answer
// awaited asleep; a window manager that gives none leaves wx's own guess. `place` is called
// once more when the window manager has framed the window and wx has taken the frame, which
// wx may size the window again by.
void PlaceBeforeMap(wxTopLevelWindow& window,
                    std::function<void(const wxSize& size, const wxSize& frame)> place);

}  // namespace platform
