/*
 * Builds the preview's tool bar from its own buttons, with a hidden navigation bar in a second
 * row, and replaces the platform's zoom with three steps relative to the zoom that fits the page.
 * The zoom buttons call ApplyZoom with the step one above or one below m_nZoomStep. Their
 * update-UI handlers disable them at the ends of the step range. ApplyZoom recomputes FitZoom from
 * the canvas's current client size each time, so a step keeps its meaning after the canvas changes
 * size.
 */
#include "shell/printing/CPreviewControlBar.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>

#include "platform/wx_text.h"
#include "shell/printing/CPreviewDialogbar.h"

namespace {

// The zoom steps as multiples of the zoom that fits the whole page.
constexpr double kZoomFactors[] = {1.0, 1.5, 2.5};
// Three steps, 0 to 2. ApplyZoom ignores any step outside that range.
constexpr int kZoomSteps = static_cast<int>(std::size(kZoomFactors));
// Room around the page in the canvas, in pixels: the canvas's margins and the page's shadow.
constexpr int kCanvasRoom = 40;

}  // namespace

CPreviewControlBar::CPreviewControlBar(wxPrintPreviewBase* preview, long buttons,
                                       wxWindow* parent)
    : wxPreviewControlBar(preview, buttons, parent) {}

void CPreviewControlBar::CreateButtons() {
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const auto add = [this, buttons](wxWindowID id, const char* label) {
    auto* button = new wxButton(this, id, platform::ToWx(label));
    buttons->Add(button, wxSizerFlags().Border(wxLEFT | wxTOP | wxBOTTOM).Center());
    return button;
  };
  // The print button appears only when the creator passed wxPREVIEW_PRINT; the other buttons are
  // always added.
  if ((m_buttonFlags & wxPREVIEW_PRINT) != 0) add(wxID_PREVIEW_PRINT, "印刷(&P)...");
  add(wxID_PREVIEW_NEXT, "次ページ(&N)");
  add(wxID_PREVIEW_PREVIOUS, "前ページ(&V)");
  add(wxID_PREVIEW_ZOOM_IN, "拡大(&I)");
  add(wxID_PREVIEW_ZOOM_OUT, "縮小(&O)");
  m_closeButton = add(wxID_PREVIEW_CLOSE, "閉じる(&C)");

  // The zoom steps are the bar's own: these handlers come before the platform bar's.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyZoom(m_nZoomStep + 1); }, wxID_PREVIEW_ZOOM_IN);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyZoom(m_nZoomStep - 1); }, wxID_PREVIEW_ZOOM_OUT);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_nZoomStep + 1 < kZoomSteps); },
       wxID_PREVIEW_ZOOM_IN);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_nZoomStep > 0); },
       wxID_PREVIEW_ZOOM_OUT);

  // The navigation bar is created hidden but stays in the sizer, so showing it later only needs
  // this bar's sizer to fit again.
  m_pPreviewBar = new CPreviewDialogbar;
  m_pPreviewBar->Create(this);
  m_pPreviewBar->Hide();

  auto* rows = new wxBoxSizer(wxVERTICAL);
  rows->Add(buttons);
  rows->Add(m_pPreviewBar, wxSizerFlags().Border(wxLEFT | wxBOTTOM));
  SetSizer(rows);
  rows->Fit(this);
}

int CPreviewControlBar::FitZoom() const {
  wxPrintPreviewBase* preview = GetPrintPreview();
  wxPrintout* printout = preview != nullptr ? preview->GetPrintout() : nullptr;
  if (printout == nullptr || preview->GetCanvas() == nullptr) return 100;
  int screenX = 0;
  int screenY = 0;
  int printerX = 0;
  int printerY = 0;
  printout->GetPPIScreen(&screenX, &screenY);
  printout->GetPPIPrinter(&printerX, &printerY);
  const wxRect paper = printout->GetPaperRectPixels();
  if (printerX <= 0 || printerY <= 0 || paper.IsEmpty()) return 100;
  // The paper's size on screen at 100 %.
  const double width = paper.GetWidth() * static_cast<double>(screenX) / printerX;
  const double height = paper.GetHeight() * static_cast<double>(screenY) / printerY;
  const wxSize canvas = preview->GetCanvas()->GetClientSize();
  // The smaller ratio makes the page fit both ways. With 793.6 × 1122.5 paper on an 840 × 700
  // canvas, min(800 / 793.6, 660 / 1122.5) is about 0.588, which gives 58 %.
  const double fit = std::min((canvas.GetWidth() - kCanvasRoom) / width,
                              (canvas.GetHeight() - kCanvasRoom) / height);
  // The zoom is at least 10 %, also when the canvas is smaller than kCanvasRoom and the ratio
  // turns negative.
  return std::max(10, static_cast<int>(fit * 100));
}

void CPreviewControlBar::ApplyZoom(int step) {
  wxPrintPreviewBase* preview = GetPrintPreview();
  if (preview == nullptr || step < 0 || step >= kZoomSteps) return;
  m_nZoomStep = step;
  // With a fit of 58 %, step 2 sets int(58 × 2.5) = 145 %.
  preview->SetZoom(static_cast<int>(FitZoom() * kZoomFactors[step]));
}
