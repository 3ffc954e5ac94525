#pragma once
// The about box: the program's icon, name and version, and an OK button.
#include <wx/dialog.h>

class CAboutDlg : public wxDialog {
 public:
  explicit CAboutDlg(wxWindow* parent);
};
