#pragma once
// Edit fields sized for a few characters (the top-N count of the sort bands): the desktop
// theme's padding inside the field's frame would take most of the field and cut the text.
class wxTextCtrl;

namespace platform {

// Gives the field `pixels` of padding on its left and right instead of the theme's.
void SetSidePadding(wxTextCtrl& field, int pixels);

}  // namespace platform
