#include "shell/printing/CPreviewFrame.h"

#include <memory>
#include <string>

#include <wx/eventfilter.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "platform/wx_text.h"
#include "platform/wx_window_frame.h"
#include "shell/app/command_ids.h"
#include "shell/controls/CEditInputLimit.h"
#include "shell/controls/window_placement.h"
#include "shell/dialogs/layout_controls.h"
#include "shell/printing/CPreviewControlBar.h"
#include "shell/printing/CPreviewDialogbar.h"
#include "shell/printing/CPreviewViewCustom.h"

namespace {

// The status panes of the page and of the page count, in pixels.
constexpr int kPagePaneWidth = 60;
constexpr int kPageCountPaneWidth = 120;

constexpr int kNavigationCommands[] = {
    ID_PREVIEW_FIRST_FORM, ID_PREVIEW_PREVIOUS_FORM, ID_PREVIEW_NEXT_FORM, ID_PREVIEW_LAST_FORM,
    ID_PREVIEW_FIRST_PAGE, ID_PREVIEW_PREVIOUS_PAGE, ID_PREVIEW_NEXT_PAGE, ID_PREVIEW_LAST_PAGE,
};

// While the preview is open, a window it keeps disabled that the window manager activates
// (asked by a taskbar, a pager or a tool, even for a window the preview hid) gives the
// activation back to the preview: the preview's keys go on working without a click.
class KeyboardKeeper : public wxEventFilter {
 public:
  explicit KeyboardKeeper(wxTopLevelWindow& preview) : m_preview(preview) {
    wxEvtHandler::AddFilter(this);
  }
  ~KeyboardKeeper() override { wxEvtHandler::RemoveFilter(this); }
  KeyboardKeeper(const KeyboardKeeper&) = delete;
  KeyboardKeeper& operator=(const KeyboardKeeper&) = delete;

  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_ACTIVATE ||
        !static_cast<wxActivateEvent&>(event).GetActive()) {
      return Event_Skip;
    }
    const auto* window = dynamic_cast<const wxTopLevelWindow*>(event.GetEventObject());
    if (window != nullptr && window != &m_preview && !window->IsEnabled()) {
      // After the activation has run its course.
      m_preview.CallAfter([preview = &m_preview] { preview->Raise(); });
    }
    return Event_Skip;
  }

 private:
  wxTopLevelWindow& m_preview;
};

}  // namespace

CPreviewFrame::CPreviewFrame(CPreviewViewCustom* preview, wxWindow* owner,
                             PreviewModeListener* listener)
    : wxPreviewFrame(preview, owner, platform::ToWx("VIZIぽるもん")),
      m_pPreview(preview),
      m_pListener(listener) {
  // Over the owner, covering it.
  PlaceWindow(*this, owner, [owner](const wxSize&, const wxSize&) {
    return RectCovering(*owner, platform::FrameRect(*owner).GetSize());
  });
  Bind(wxEVT_CLOSE_WINDOW, &CPreviewFrame::OnClose, this);
  Bind(wxEVT_CHAR_HOOK, &CPreviewFrame::OnCharHook, this);
  for (const int command : kNavigationCommands) {
    Bind(wxEVT_BUTTON, &CPreviewFrame::OnNavigationButton, this, LayoutWindowId(command));
  }
}

void CPreviewFrame::CreateControlBar() {
  long buttons = wxPREVIEW_DEFAULT;
  if (m_printPreview->GetPrintoutForPrinting() != nullptr) buttons |= wxPREVIEW_PRINT;
  auto* bar = new CPreviewControlBar(m_printPreview, buttons, this);
  m_controlBar = bar;
  bar->CreateButtons();
  m_pPreviewBar = bar->GetPreviewBar();
  for (CEditInputLimit* field : {m_pPreviewBar->m_editForm, m_pPreviewBar->m_editPage}) {
    field->Bind(wxEVT_KILL_FOCUS, [this, field](wxFocusEvent& event) {
      event.Skip();
      if (m_bClosing) return;
      if (field == m_pPreviewBar->m_editForm) {
        m_pPreview->ApplyFormEdit();
      } else {
        m_pPreview->ApplyPageEdit();
      }
    });
  }
}

void CPreviewFrame::Initialize() {
  wxPreviewFrame::Initialize();
  // The first pane, where the platform's preview would write its page text, stays out of
  // sight: prompts go to the second, the page and page count to the last two.
  const int widths[] = {0, -1, kPagePaneWidth, kPageCountPaneWidth};
  GetStatusBar()->SetFieldsCount(4, widths);
  SetStatusBarPane(1);
  auto* bar = static_cast<CPreviewControlBar*>(m_controlBar);
  bar->ApplyZoom(0);
  // The whole page stays in view as the window changes size.
  Bind(wxEVT_SIZE, [this, bar](wxSizeEvent& event) {
    event.Skip();
    CallAfter([bar] { bar->ApplyZoom(bar->GetZoomStep()); });
  });
  // A window manager may open the preview without the focus (openbox does when the preview
  // replaces the window that had it, or comes from a popup menu): the keys would go to the
  // disabled frame. The preview asks for the focus once it is drawn, when the window manager
  // manages it.
  m_previewCanvas->Bind(wxEVT_PAINT, &CPreviewFrame::OnFirstCanvasPaint, this);
  m_previewCanvas->Bind(wxEVT_MOUSEWHEEL, &CPreviewFrame::OnCanvasWheel, this);
  m_pKeyboardKeeper = std::make_unique<KeyboardKeeper>(*this);
  if (m_pListener != nullptr) m_pListener->OnSetPreviewMode(true, this);
}

void CPreviewFrame::OnFirstCanvasPaint(wxPaintEvent& event) {
  event.Skip();
  m_previewCanvas->Unbind(wxEVT_PAINT, &CPreviewFrame::OnFirstCanvasPaint, this);
  Raise();
}

void CPreviewFrame::OnCanvasWheel(wxMouseEvent& event) {
  // The platform canvas zooms by 5 % from a zoom box this bar lacks, which it reads as 0 %:
  // Ctrl with the wheel jumped to the smallest zoom. It steps through the bar's zooms instead.
  if (!event.ControlDown() || event.GetWheelRotation() == 0) {
    event.Skip();
    return;
  }
  auto* bar = static_cast<CPreviewControlBar*>(m_controlBar);
  bar->ApplyZoom(bar->GetZoomStep() + (event.GetWheelRotation() > 0 ? 1 : -1));
}

void CPreviewFrame::SetStatusText(const wxString& text, int number) {
  if (number == 0) return;
  wxPreviewFrame::SetStatusText(text, number);
}

void CPreviewFrame::ShowPageCount(int page, int pageCount) {
  SetStatusText(wxString::Format("%d", page), 2);
  SetStatusText(platform::ToWx("/ " + std::to_string(pageCount) + "  ページ"), 3);
}

void CPreviewFrame::ShowPreviewBar(bool show) {
  m_pPreviewBar->Show(show);
  m_controlBar->GetSizer()->Fit(m_controlBar);
  Layout();
}

CPreviewFrame::~CPreviewFrame() { LeavePreviewMode(); }

void CPreviewFrame::ForgetListener() { m_pListener = nullptr; }

void CPreviewFrame::LeavePreviewMode() {
  m_bClosing = true;
  m_pKeyboardKeeper.reset();
  if (m_pListener != nullptr) m_pListener->OnSetPreviewMode(false, this);
  m_pListener = nullptr;
}

void CPreviewFrame::OnClose(wxCloseEvent& event) {
  LeavePreviewMode();
  event.Skip();  // the platform's preview re-enables the other windows and goes
}

void CPreviewFrame::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // The key's object is the window that has the focus.
  const wxObject* target = event.GetEventObject();
  if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
    if (target != nullptr && target == m_pPreviewBar->m_editForm) {
      m_pPreview->ApplyFormEdit();
      return;
    }
    if (target != nullptr && target == m_pPreviewBar->m_editPage) {
      m_pPreview->ApplyPageEdit();
      return;
    }
  }
  // In the bar's number fields the keys move the caret.
  if (event.GetModifiers() == wxMOD_NONE && dynamic_cast<const wxTextCtrl*>(target) == nullptr &&
      TurnPageByKey(key)) {
    return;
  }
  event.Skip();
}

bool CPreviewFrame::TurnPageByKey(int key) {
  wxPreviewControlBar* bar = m_controlBar;
  switch (key) {
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
      if (!PageFitsCanvas()) return false;  // the canvas scrolls the page
      bar->OnNext();
      return true;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
      if (!PageFitsCanvas()) return false;
      bar->OnPrevious();
      return true;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
      bar->OnFirst();
      return true;
    case WXK_END:
    case WXK_NUMPAD_END:
      bar->OnLast();
      return true;
    default:
      return false;
  }
}

bool CPreviewFrame::PageFitsCanvas() const {
  return m_previewCanvas->GetVirtualSize().GetHeight() <=
         m_previewCanvas->GetClientSize().GetHeight();
}

void CPreviewFrame::OnNavigationButton(wxCommandEvent& event) {
  for (const int command : kNavigationCommands) {
    if (LayoutWindowId(command) == event.GetId()) m_pPreview->OnNavigationCommand(command);
  }
}
