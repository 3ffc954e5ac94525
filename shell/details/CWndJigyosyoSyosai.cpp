#include "shell/details/CWndJigyosyoSyosai.h"

#include <vector>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/statbox.h>

#include "datastore/store/CVelmoraData.h"
#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "resources/program_icons.h"
#include "shell/controls/program_icon.h"
#include "shell/controls/window_placement.h"
#include "shell/details/jigyosyo_syosai_layout.h"

namespace {

wxPoint PositionOf(const platform::Rect& rect) { return wxPoint(rect.left, rect.top); }
wxSize SizeOf(const platform::Rect& rect) { return wxSize(rect.Width(), rect.Height()); }

// The wx font that the drawing context paints g_fontJigyosyo with, so that the controls'
// texts match the painted ones.
wxFont JigyosyoFont() {
  wxBitmap bitmap(1, 1);
  wxMemoryDC memory(bitmap);
  platform::WxDrawingContext dc(memory);
  return dc.FontFor(g_fontJigyosyo);
}

// An owned window stays above its owner. It has a fixed size: no sizing border, no maximise.
long JigyosyoStyle(const wxWindow* owner) {
  long style =
      (wxDEFAULT_FRAME_STYLE & ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX)) | wxFULL_REPAINT_ON_RESIZE;
  if (owner != nullptr) style |= wxFRAME_FLOAT_ON_PARENT;
  return style;
}

}  // namespace

CWndJigyosyoSyosai::CWndJigyosyoSyosai(wxWindow* owner)
    : wxFrame(owner, wxID_ANY, platform::ToWx(kJigyosyoTitle), wxDefaultPosition,
              wxSize(kJigyosyoWindowSize.width, kJigyosyoWindowSize.height), JigyosyoStyle(owner)),
      m_font(JigyosyoFont()) {
  SetIcon(ProgramIcon(ICON_JIGYOSYO));
  // OnPaint covers the whole client area.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CWndJigyosyoSyosai::OnPaint, this);
}

void CWndJigyosyoSyosai::SetJigyosyo(int width, int height, const CVelmoraData& store,
                                     int plantRecord) {
  // In the middle of the owner, not at the screen's corner where it is lost to sight.
  const wxWindow* owner = GetParent();
  PlaceWindow(*this, owner, [owner, width, height](const wxSize&, const wxSize&) {
    return RectCentredOver(owner, wxSize(width, height));
  });
  Show();
  CreateControls();

  m_jigyosyo.Load(store, plantRecord);
  const std::vector<CJigyosyoSyosai::Industry>& industries = m_jigyosyo.GetIndustries();
  for (std::size_t line = 0; line < industries.size(); ++line) {
    const long item = m_listIndustries->InsertItem(static_cast<long>(line),
                                                   platform::ToWx(industries[line].code));
    m_listIndustries->SetItem(item, 1, platform::ToWx(industries[line].name));
  }
  m_bLoaded = 1;
  Refresh();
}

void CWndJigyosyoSyosai::CreateControls() {
  for (const JigyosyoGroupBox& group : kJigyosyoGroupBoxes) {
    auto* box = new wxStaticBox(this, group.id, platform::ToWx(group.label), PositionOf(group.rect),
                                SizeOf(group.rect));
    box->SetFont(m_font);
  }

  m_listIndustries = new wxListCtrl(
      this, IDC_JIGYOSYO_INDUSTRY_LIST, PositionOf(kJigyosyoIndustryListRect),
      SizeOf(kJigyosyoIndustryListRect), wxLC_REPORT | wxLC_NO_HEADER | wxBORDER_SIMPLE);
  m_listIndustries->SetFont(m_font);
  for (std::size_t column = 0; column < kJigyosyoIndustryColumnWidths.size(); ++column) {
    m_listIndustries->InsertColumn(static_cast<long>(column), wxString(), wxLIST_FORMAT_LEFT,
                                   kJigyosyoIndustryColumnWidths[column]);
  }

  // The list only shows: left-button presses and keys aimed at it (or at the window inside
  // it that draws the lines) are swallowed, so nothing can be selected or scrolled by keys.
  const auto swallowMouse = [](wxMouseEvent&) {};
  const auto swallowKey = [](wxKeyEvent&) {};
  std::vector<wxWindow*> targets{m_listIndustries};
  for (wxWindow* child : m_listIndustries->GetChildren()) targets.push_back(child);
  for (wxWindow* target : targets) {
    target->Bind(wxEVT_LEFT_DOWN, swallowMouse);
    target->Bind(wxEVT_LEFT_DCLICK, swallowMouse);
    target->Bind(wxEVT_KEY_DOWN, swallowKey);
  }
}

void CWndJigyosyoSyosai::OnPaint(wxPaintEvent&) {
  wxPaintDC paintDc(this);
  if (!m_bLoaded) return;
  platform::WxDrawingContext dc(paintDc);
  const wxSize client = GetClientSize();
  m_jigyosyo.Draw(dc, {0, 0, client.GetWidth(), client.GetHeight()});
}

CWndJigyosyoSyosai* ShowJigyosyoWindow(wxWindow* owner, const CVelmoraData& store,
                                       int plantRecord) {
  if (plantRecord < 0 || plantRecord >= store.GetPlantCount()) return nullptr;
  auto* window = new CWndJigyosyoSyosai(owner);
  window->SetJigyosyo(kJigyosyoWindowSize.width, kJigyosyoWindowSize.height, store, plantRecord);
  return window;
}
