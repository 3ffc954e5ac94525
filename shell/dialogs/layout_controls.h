#pragma once
// The controls of a layout (resources/DialogLayout.h) made as wx windows on the dialog or bar
// that shows them, each at its rectangle converted from the dialog units of that window's
// font. Shared by the dialogs (CLayoutDialog) and the dialog bars (CInitDialogBar).
#include <span>
#include <vector>

#include <wx/window.h>

#include "platform/drawing.h"
#include "resources/DialogLayout.h"

// The wx window id of a control id of a layout: the layouts' 1 and 2 are wx's OK and Cancel,
// ids above 32767 (which wx does not take) lose their top bit; FindWindow(LayoutWindowId(id))
// finds the control.
int LayoutWindowId(int controlId);

// A control's rectangle as the toolkit-free layout arithmetic takes it.
platform::Rect RectOf(const wxRect& rect);

struct LayoutControl {
  const ControlLayout* layout;
  wxWindow* window;
};

// Makes the controls on `parent`, whose font must already be set. Group boxes come first, so
// that the controls inside them lie above them and follow them in the tab order; hidden
// controls are made hidden. Returns the windows in the order they were made.
std::vector<LayoutControl> CreateLayoutControls(wxWindow* parent,
                                                std::span<const ControlLayout> controls);

// Widens each rounded button whose centred caption no longer fits inside its outline into the
// free room beside it (within the group box around it, or the window), once its corner radius
// is set.
void FitRoundButtonsToCaptions(wxWindow* parent, std::span<const LayoutControl> controls);
