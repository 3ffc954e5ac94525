#pragma once
// Edit fields that show what the user changes elsewhere (a path chosen through 参照, a page
// count): they refuse typing and look so.
class wxTextCtrl;

namespace platform {

// Makes the one-line `field` refuse typing and shows it as the desktop shows text that cannot
// be edited: on the window's background, with no caret.
void MakeReadOnly(wxTextCtrl& field);

}  // namespace platform
