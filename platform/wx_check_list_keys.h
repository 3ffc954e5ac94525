#pragma once
// A check list answers its keys as the desktop's check lists do. GTK's list ticks a line on
// Space only when the click that chose the line hit its tick box, and takes Enter for itself
// while a line is chosen, so the dialog's key handling never sees it.
class wxCheckListBox;

namespace platform {

// Space toggles the tick of the chosen line; Down with no line chosen chooses the first;
// Enter goes to the dialog's key hook like any other key, and the list itself does nothing
// with it.
void UseDesktopCheckListKeys(wxCheckListBox& list);

}  // namespace platform
