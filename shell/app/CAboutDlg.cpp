/*
 * Builds the fixed version dialog in dialog units of a 9-point font: the icon of the parent frame
 * when it has one, three text lines, a separator and an OK button, then places itself centred over
 * its modal parent.
 */
#include "shell/app/CAboutDlg.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include "platform/wx_text.h"
#include "shell/controls/window_placement.h"
#include "shell/dialogs/dialog_units.h"

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, platform::ToWx("ヴェルモラのバージョン情報")) {
  SetFont(DialogFont("ＭＳ Ｐゴシック", 9));
  // The size is converted after the font is set, since dialog units follow the dialog's font.
  SetClientSize(ConvertDialogToPixels(wxSize(170, 82)));
  // The program's icon, as its main window carries it.
  if (auto* frame = wxDynamicCast(parent, wxTopLevelWindow); frame && frame->GetIcon().IsOk()) {
    wxBitmap icon;
    icon.CopyFromIcon(frame->GetIcon());
    new wxStaticBitmap(this, wxID_ANY, icon, DialogUnitsRect(this, 10, 10, 20, 20).GetPosition());
  }
  // Each text line is 120 × 10 dialog units at x 42, converted from CP932; only `y` differs.
  const auto text = [this](const char* cp932, int y) {
    const wxRect rect = DialogUnitsRect(this, 42, y, 120, 10);
    new wxStaticText(this, wxID_ANY, platform::ToWx(cp932), rect.GetPosition(), rect.GetSize());
  };
  text("ヴェルモラ・ぽるもん", 10);
  text("(Velmorant)", 22);
  text("Version 3.0.0.0", 34);
  const wxRect line = DialogUnitsRect(this, 7, 50, 156, 1);
  new wxStaticLine(this, wxID_ANY, line.GetPosition(), wxSize(line.GetWidth(), -1));
  const wxRect ok = DialogUnitsRect(this, 60, 60, 50, 14);
  auto* button = new wxButton(this, wxID_OK, "OK", ok.GetPosition(), ok.GetSize());
  button->SetDefault();
  // Escape ends the dialog with wxID_OK, the same as the button.
  SetEscapeId(wxID_OK);
  PlaceWindow(*this, GetParentForModalDialog(), CentredOver(GetParentForModalDialog()));
}
