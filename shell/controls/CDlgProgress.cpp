#include "shell/controls/CDlgProgress.h"

#include "platform/shared_resources.h"
#include "platform/wx_gauge_height.h"
#include "platform/wx_text.h"
#include "platform/wx_window_frame.h"
#include "shell/app/WindowMessageEvent.h"
#include "shell/app/control_ids.h"
#include "shell/app/window_messages.h"
#include "shell/controls/window_placement.h"
#include "shell/dialogs/dialog_units.h"

namespace {

// Caption colour of the program's dialog buttons.
constexpr platform::Color kButtonTextColor = 0x8B7301;

}  // namespace

CDlgProgress::CDlgProgress(wxWindow* owner) : m_pOwner(owner) {}

bool CDlgProgress::Create() {
  // A caption and a frame, but no system menu: the dialog is closed by the frame only.
  if (!wxDialog::Create(m_pOwner, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                        wxCAPTION)) {
    return false;
  }
  // The button face of the desktop's dialogs, which the rounded button's corners show too.
  SetBackgroundColour(wxColour(platform::RedOf(g_colorBtnFace), platform::GreenOf(g_colorBtnFace),
                               platform::BlueOf(g_colorBtnFace)));
  SetFont(DialogFont("ＭＳ Ｐゴシック", 9));
  SetClientSize(ConvertDialogToPixels(wxSize(171, 63)));
  const wxRect button = DialogUnitsRect(this, 55, 26, 60, 30);
  m_btnCancel = new CVisualButtonRectCornerRound(this, IDOK, platform::ToWx("キャンセル(&S)"),
                                                 button.GetPosition(), button.GetSize());
  const wxRect bar = DialogUnitsRect(this, 5, 6, 160, 14);
  m_progress = new wxGauge(this, IDC_PROGRESS_BAR, 100, bar.GetPosition(), bar.GetSize(),
                           wxGA_HORIZONTAL | wxGA_SMOOTH);
  platform::FillGaugeHeight(*m_progress);
  SetDefaultItem(m_btnCancel);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, IDOK);
  Bind(wxEVT_CHAR_HOOK, &CDlgProgress::OnCharHook, this);
  Bind(wxEVT_CLOSE_WINDOW, &CDlgProgress::OnClose, this);
  OnInitDialog();
  return true;
}

void CDlgProgress::OnInitDialog() {
  m_progress->SetRange(300);  // JOB_PROGRESS_MAX
  RecordWindowRect();
  m_btnCancel->SetCornerRadius(10);
  m_btnCancel->SetTextColor(kButtonTextColor);
  m_btnCancel->SetFocus();
}

void CDlgProgress::RecordWindowRect() {
  const wxRect window = platform::FrameRect(*this);
  m_rectWindow = {window.GetLeft(), window.GetTop(), window.GetLeft() + window.GetWidth(),
                  window.GetTop() + window.GetHeight()};
}

void CDlgProgress::ShowCentredOver(const wxWindow& owner) {
  PlaceWindow(*this, &owner, CentredOver(&owner));
  Show();
}

void CDlgProgress::OnOK() { SendWindowMessage(m_pOwner, WM_JOB_CANCEL, 0, 0); }

void CDlgProgress::OnCharHook(wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    // Enter presses the default button; Esc asks to cancel as the button does, and never just
    // hides the dialog while the job runs on.
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_ESCAPE:
      OnOK();
      return;
    default:
      event.Skip();
  }
}

void CDlgProgress::OnClose(wxCloseEvent& event) {
  // Closing the window from the desktop is a cancel request too; the frame hides the dialog.
  if (event.CanVeto()) {
    event.Veto();
    OnOK();
    return;
  }
  Destroy();
}
