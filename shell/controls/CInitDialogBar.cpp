#include "shell/controls/CInitDialogBar.h"

#include "shell/dialogs/dialog_units.h"
#include "shell/dialogs/layout_controls.h"

bool CInitDialogBar::Create(wxWindow* parent, const DialogLayout& layout, wxWindowID id) {
  if (!wxPanel::Create(parent, id)) return false;
  SetFont(DialogFont(layout.fontFace, layout.fontPoints));
  layoutSize_ = ConvertDialogToPixels(wxSize(layout.width, layout.height));
  SetClientSize(layoutSize_);
  CreateLayoutControls(this, layout.controls);
  return OnInitDialog();
}

bool CInitDialogBar::OnInitDialog() { return TransferDataToWindow(); }

wxWindow* CInitDialogBar::Item(int controlId) const {
  return FindWindow(LayoutWindowId(controlId));
}
