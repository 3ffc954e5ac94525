#pragma once
// The mnemonics of controls the program draws itself: the desktop shows every mnemonic of a
// window while Alt is held there, and the program's own buttons follow the window as the
// desktop's buttons do.
class wxWindow;

namespace platform {

// Whether the top-level window of `control` shows its mnemonics now.
bool MnemonicsShown(const wxWindow& control);

// Repaints `control` whenever its top-level window starts or stops showing mnemonics, for as
// long as the control lives.
void RepaintWhenMnemonicsShow(wxWindow& control);

}  // namespace platform
