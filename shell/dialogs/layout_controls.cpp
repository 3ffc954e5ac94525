/*
 * Creates the wx controls of a layout table and fits the rounded buttons to their captions.
 * CreateLayoutControls makes the group boxes first, then the other controls in table order. Each
 * control is created at its rectangle converted from dialog units, with its id mapped by
 * LayoutWindowId, and hidden if flagged. Labels, radios, check boxes and links grow to their text
 * but never shrink. FitRoundButtonsToCaptions runs once every control exists: it widens each
 * button whose caption does not fit into the free room around it, bounded by its innermost group
 * box.
 */
#include "shell/dialogs/layout_controls.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/wx_DrawingContext.h"
#include "platform/wx_check_list_keys.h"
#include "platform/wx_read_only_field.h"
#include "platform/wx_text.h"
#include "shell/controls/CBmpButton.h"
#include "shell/controls/CEditInputLimit.h"
#include "shell/controls/CHrefStatic.h"
#include "shell/controls/CVisualButtonRectCornerRound.h"
#include "shell/controls/control_font.h"
#include "shell/app/control_ids.h"
#include "shell/dialogs/dialog_units.h"
#include "shell/dialogs/layout_fitting.h"

namespace {

constexpr int kLargestWindowId = 32767;
// Pixels a widened button keeps from its neighbours and from the frame of its group box.
constexpr int kFittingGap = 3;

// Edges are inclusive on both sides, so a rectangle encloses an equal one.
bool Encloses(const platform::Rect& outer, const platform::Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Right alignment is the only text style passed on.
long TextStyle(const ControlLayout& control) {
  return (control.style & CONTROL_RIGHT_ALIGNED) != 0 ? wxTE_RIGHT : 0;
}

wxTextCtrl* ReadOnlyAsLaidOut(wxTextCtrl* field, const ControlLayout& control) {
  if ((control.style & CONTROL_READ_ONLY) != 0) platform::MakeReadOnly(*field);
  return field;
}

// The template's width is for its own font: a wider text in ours keeps its length.
wxWindow* KeepTextWhole(wxWindow* window, const wxRect& rect) {
  // Only grows; the position stays, so extra width runs to the right. For example, a 60-pixel
  // rectangle with a 75-pixel best width becomes 75 wide.
  const wxSize best = window->GetBestSize();
  window->SetSize(wxSize(std::max(rect.GetWidth(), best.GetWidth()),
                         std::max(rect.GetHeight(), best.GetHeight())));
  return window;
}

wxWindow* CreateControl(wxWindow* parent, const ControlLayout& control) {
  const wxRect rect = DialogUnitsRect(parent, control.x, control.y, control.width,
                                      control.height);
  // Negative template ids mean controls that are never looked up, so wx assigns them an id.
  const int id = control.id < 0 ? wxID_ANY : LayoutWindowId(control.id);
  const wxString text = platform::ToWx(control.text);
  switch (control.kind) {
    case ControlKind::RoundButton:
      return new CVisualButtonRectCornerRound(parent, id, text, rect.GetPosition(),
                                              rect.GetSize());
    case ControlKind::PushButton:
      return new wxButton(parent, id, text, rect.GetPosition(), rect.GetSize(), wxBU_EXACTFIT);
    case ControlKind::IconButton:
      return new CBmpButton(parent, id, rect.GetPosition(), rect.GetSize());
    case ControlKind::Edit:
      return ReadOnlyAsLaidOut(new wxTextCtrl(parent, id, text, rect.GetPosition(),
                                              rect.GetSize(), TextStyle(control)),
                               control);
    case ControlKind::FilteredEdit:
      return ReadOnlyAsLaidOut(new CEditInputLimit(parent, id, rect.GetPosition(),
                                                   rect.GetSize(), TextStyle(control)),
                               control);
    case ControlKind::Display:
      // Always multi-line and read-only, whatever the style flags say.
      return new wxTextCtrl(parent, id, text, rect.GetPosition(), rect.GetSize(),
                            wxTE_MULTILINE | wxTE_READONLY);
    case ControlKind::Label: {
      // The template's width is for its own font: a wider text in ours keeps its length, and
      // a right-aligned one keeps its right edge.
      const bool right = (control.style & CONTROL_RIGHT_ALIGNED) != 0;
      auto* label = new wxStaticText(parent, id, text, rect.GetPosition(), wxDefaultSize,
                                     right ? wxALIGN_RIGHT | wxST_NO_AUTORESIZE : 0);
      const wxSize best = label->GetBestSize();
      const int width = std::max(rect.GetWidth(), best.GetWidth());
      // GetRight is inclusive. For example, left 100 and width 50 give right 149; a best width of
      // 70 puts x at 149 + 1 - 70 = 80, so the right edge stays at 149. wxST_NO_AUTORESIZE keeps
      // later label changes from moving that edge.
      label->SetSize(right ? rect.GetRight() + 1 - width : rect.GetLeft(), rect.GetTop(), width,
                     std::max(rect.GetHeight(), best.GetHeight()));
      return label;
    }
    case ControlKind::GroupBox:
      return new wxStaticBox(parent, id, text, rect.GetPosition(), rect.GetSize());
    case ControlKind::CheckListBox: {
      auto* list = new wxCheckListBox(parent, id, rect.GetPosition(), rect.GetSize(), 0, nullptr,
                                      wxLB_HSCROLL);
      platform::UseDesktopCheckListKeys(*list);
      return list;
    }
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

platform::Rect RectOf(const wxRect& rect) {
  // Right and bottom are exclusive: x 10 and width 20 give right 30.
  return {rect.GetLeft(), rect.GetTop(), rect.GetLeft() + rect.GetWidth(),
          rect.GetTop() + rect.GetHeight()};
}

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
  // The stable partition keeps table order within both halves, so only the group boxes move ahead
  // of the rest.
  std::stable_partition(ordered.begin(), ordered.end(), [](const ControlLayout* control) {
    return control->kind == ControlKind::GroupBox;
  });
  std::vector<LayoutControl> made;
  for (const ControlLayout* control : ordered) {
    wxWindow* window = CreateControl(parent, *control);
    if ((control->style & CONTROL_HIDDEN) != 0) {
      window->Hide();
    }
    // Each entry points into `controls`, which must outlive the returned vector.
    made.push_back({control, window});
  }
  return made;
}

void FitRoundButtonsToCaptions(wxWindow* parent, std::span<const LayoutControl> controls) {
  // A single drawing context on the parent measures every caption in each button's own font.
  wxClientDC clientDc(parent);
  platform::WxDrawingContext dc(clientDc);
  const wxSize client = parent->GetClientSize();
  for (const LayoutControl& control : controls) {
    auto* button = dynamic_cast<CVisualButtonRectCornerRound*>(control.window);
    if (button == nullptr) continue;
    const int width = button->Painter().GetFittingWidth(dc, FontSpecOf(button->GetFont()));
    const platform::Rect rect = RectOf(button->GetRect());
    // Buttons only ever grow.
    if (width <= rect.Width()) continue;
    platform::Rect bounds{0, 0, client.GetWidth(), client.GetHeight()};
    std::vector<platform::Rect> others;
    // Each button's rectangle is read live, so a button widened earlier in the loop takes up its
    // new width for the ones after it.
    for (const LayoutControl& other : controls) {
      if (other.window == button) continue;
      platform::Rect otherRect = RectOf(other.window->GetRect());
      // A group box that encloses the button bounds it. One that does not is an obstacle like any
      // other control.
      if (other.layout->kind == ControlKind::GroupBox && Encloses(otherRect, rect)) {
        // The innermost group box around the button bounds it.
        if (Encloses(bounds, otherRect)) bounds = otherRect;
        continue;
      }
      // A label covers only its text; its rectangle may run on over empty room.
      if (other.layout->kind == ControlKind::Label) {
        otherRect.right = otherRect.left + other.window->GetBestSize().GetWidth();
      }
      others.push_back(otherRect);
    }
    // WidenIntoRoom gets the obstacles, the bound and a gap of 3 pixels from each.
    const platform::Rect widened = WidenIntoRoom(rect, width, others, bounds, kFittingGap);
    button->SetSize(widened.left, widened.top, widened.Width(), widened.Height());
  }
}
