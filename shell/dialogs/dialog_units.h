#pragma once
// The program's dialogs are laid out in dialog units of their template font; these turn a
// template's font and positions into the wx font and the pixel rectangle of a control.
#include <string_view>

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

// The font a template names (cp932 face, size in points), as installed.
wxFont DialogFont(std::string_view face, int points);

// The rectangle, in pixels of `dialog` (whose template font is already set), of a control
// placed at (x, y) with size (width, height) in dialog units.
wxRect DialogUnitsRect(wxWindow* dialog, int x, int y, int width, int height);
