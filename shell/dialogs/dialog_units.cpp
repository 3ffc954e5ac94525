/*
 * Turns a template's font and dialog-unit rectangles into wx terms: the face name is mapped to an
 * installed face first, and positions convert through the dialog's current font.
 */
#include "shell/dialogs/dialog_units.h"

#include <string>

#include "platform/fonts.h"

wxFont DialogFont(std::string_view face, int points) {
  const std::string installed = platform::InstalledFaceName(face);
  return wxFont(wxFontInfo(points).FaceName(wxString::FromUTF8(installed.data(), installed.size())));
}

wxRect DialogUnitsRect(wxWindow* dialog, int x, int y, int width, int height) {
  return wxRect(dialog->ConvertDialogToPixels(wxPoint(x, y)),
                dialog->ConvertDialogToPixels(wxSize(width, height)));
}
