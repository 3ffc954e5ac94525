#include "shell/dialogs/layout_controls.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/wx_text.h"
#include "shell/controls/CEditInputLimit.h"
#include "shell/controls/CHrefStatic.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/app/control_ids.h"
#include "shell/dialogs/dialog_units.h"

namespace {

constexpr int kLargestWindowId = 32767;

long TextStyle(const ControlLayout& control) {
  long style = (control.style & CONTROL_RIGHT_ALIGNED) != 0 ? wxTE_RIGHT : 0;
  if ((control.style & CONTROL_READ_ONLY) != 0) style |= wxTE_READONLY;
  return style;
}

// The template's width is for its own font: a wider text in ours keeps its length.
wxWindow* KeepTextWhole(wxWindow* window, const wxRect& rect) {
  const wxSize best = window->GetBestSize();
  window->SetSize(wxSize(std::max(rect.GetWidth(), best.GetWidth()),
                         std::max(rect.GetHeight(), best.GetHeight())));
  return window;
}

wxWindow* CreateControl(wxWindow* parent, const ControlLayout& control) {
  const wxRect rect = DialogUnitsRect(parent, control.x, control.y, control.width,
                                      control.height);
  const int id = control.id < 0 ? wxID_ANY : LayoutWindowId(control.id);
  const wxString text = platform::ToWx(control.text);
  switch (control.kind) {
    case ControlKind::RoundButton:
      return new CVisualButtonRectCornerRound(parent, id, text, rect.GetPosition(),
                                              rect.GetSize());
    case ControlKind::Edit:
      return new wxTextCtrl(parent, id, text, rect.GetPosition(), rect.GetSize(),
                            TextStyle(control));
    case ControlKind::FilteredEdit:
      return new CEditInputLimit(parent, id, rect.GetPosition(), rect.GetSize(),
                                 TextStyle(control));
    case ControlKind::Display:
      return new wxTextCtrl(parent, id, text, rect.GetPosition(), rect.GetSize(),
                            wxTE_MULTILINE | wxTE_READONLY);
    case ControlKind::Label: {
      // The template's width is for its own font: a wider text in ours keeps its length.
      auto* label = new wxStaticText(parent, id, text, rect.GetPosition());
      const wxSize best = label->GetBestSize();
      label->SetSize(wxSize(std::max(rect.GetWidth(), best.GetWidth()),
                            std::max(rect.GetHeight(), best.GetHeight())));
      return label;
    }
    case ControlKind::GroupBox:
      return new wxStaticBox(parent, id, text, rect.GetPosition(), rect.GetSize());
    case ControlKind::CheckListBox:
      return new wxCheckListBox(parent, id, rect.GetPosition(), rect.GetSize(), 0, nullptr,
                                wxLB_HSCROLL);
    case ControlKind::DropDownList:
      // The template's height includes the opened list; the closed box keeps its own.
      return new wxChoice(parent, id, rect.GetPosition(), wxSize(rect.GetWidth(), -1));
    case ControlKind::Link:
      return KeepTextWhole(new CHrefStatic(parent, id, text, rect.GetPosition(), rect.GetSize()),
                           rect);
    case ControlKind::RadioButton:
      return KeepTextWhole(new wxRadioButton(parent, id, text, rect.GetPosition(),
                                             rect.GetSize(),
                                             (control.style & CONTROL_GROUP) != 0 ? wxRB_GROUP : 0),
                           rect);
    case ControlKind::CheckBox:
      return KeepTextWhole(new wxCheckBox(parent, id, text, rect.GetPosition(), rect.GetSize()),
                           rect);
    case ControlKind::EtchedLine:
      return new wxStaticLine(parent, id, rect.GetPosition(), rect.GetSize(), wxLI_HORIZONTAL);
  }
  return nullptr;
}

}  // namespace

int LayoutWindowId(int controlId) {
  switch (controlId) {
    case IDOK:
      return wxID_OK;
    case IDCANCEL:
      return wxID_CANCEL;
    default:
      // wx takes window ids below 32767 only; the program's few larger ones (60003) fold
      // into that range, where the layouts use no other id.
      return controlId > kLargestWindowId ? controlId - (kLargestWindowId + 1) : controlId;
  }
}

std::vector<LayoutControl> CreateLayoutControls(wxWindow* parent,
                                                std::span<const ControlLayout> controls) {
  std::vector<const ControlLayout*> ordered;
  for (const ControlLayout& control : controls) {
    ordered.push_back(&control);
  }
  std::stable_partition(ordered.begin(), ordered.end(), [](const ControlLayout* control) {
    return control->kind == ControlKind::GroupBox;
  });
  std::vector<LayoutControl> made;
  for (const ControlLayout* control : ordered) {
    wxWindow* window = CreateControl(parent, *control);
    if ((control->style & CONTROL_HIDDEN) != 0) {
      window->Hide();
    }
    made.push_back({control, window});
  }
  return made;
}
