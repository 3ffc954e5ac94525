/*
 * Draws its label as an underlined link in the control's own font over the parent's background
 * colour, and opens the link file on a left click. Create sets the paint-style background, the
 * hand cursor and the paint and click handlers. The best size and the painting both use LinkFont,
 * so the measured size matches the drawn text.
 */
#include "shell/controls/CHrefStatic.h"

#include <wx/dcclient.h>

#include "platform/wx_DrawingContext.h"
#include "platform/wx_text.h"
#include "shell/controls/control_font.h"
#include "shell/app/csvfiles_documents.h"

namespace {

// Link text colour, 0x00BBGGRR.
constexpr platform::Color kLinkBlue = 0xFF0000;

}  // namespace

CHrefStatic::CHrefStatic(wxWindow* parent, wxWindowID id, const wxString& label,
                         const wxPoint& position, const wxSize& size) {
  // The default constructor leaves the window uncreated for a later Create; this one creates it at
  // once.
  Create(parent, id, label, position, size);
}

bool CHrefStatic::Create(wxWindow* parent, wxWindowID id, const wxString& label,
                         const wxPoint& position, const wxSize& size) {
  // Set before the window exists, as wxWidgets asks for paint-style backgrounds: no automatic
  // erase runs under OnPaint, which fills the whole client area itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (!wxControl::Create(parent, id, position, size, wxBORDER_NONE)) return false;
  SetLabel(label);
  // Runs after SetLabel, so a default width or height is taken from DoGetBestClientSize, the label
  // measured in the underlined font.
  SetInitialSize(size);
  SetCursor(wxCursor(wxCURSOR_HAND));
  Bind(wxEVT_PAINT, &CHrefStatic::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CHrefStatic::OnLeftDown, this);
  return true;
}

wxSize CHrefStatic::DoGetBestClientSize() const {
  // Measured in the font the link is painted with.
  wxClientDC clientDc(const_cast<CHrefStatic*>(this));
  platform::WxDrawingContext dc(clientDc);
  dc.SetFont(LinkFont());
  const platform::Size size = dc.GetTextExtent(platform::FromWx(GetLabel()));
  return {size.width, size.height};
}

platform::FontSpec CHrefStatic::LinkFont() const {
  platform::FontSpec font = FontSpecOf(GetFont());
  font.underline = true;
  return font;
}

void CHrefStatic::OnPaint(wxPaintEvent&) {
  wxPaintDC paintDc(this);
  platform::WxDrawingContext dc(paintDc);
  const wxSize client = GetClientSize();
  // The background of the dialog or bar the link sits on.
  const wxColour back = GetParent()->GetBackgroundColour();
  // With the paint background style nothing erases the client area, so every paint covers it fully
  // before the text goes on.
  dc.FillSolidRect({0, 0, client.GetWidth(), client.GetHeight()},
                   platform::MakeColor(back.Red(), back.Green(), back.Blue()));
  dc.SetFont(LinkFont());
  dc.SetTextColor(kLinkBlue);
  // Only the glyphs are drawn, with no text background box over the fill.
  dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
  dc.DrawText({0, 0, client.GetWidth(), client.GetHeight()}, platform::FromWx(GetLabel()),
              platform::FORMAT_LEFT | platform::FORMAT_TOP);
}

void CHrefStatic::OnLeftDown(wxMouseEvent& event) {
  // A missing document opens nothing and says nothing.
  OpenCsvfilesDocument(m_strLinkFile);
  // Skipped so other handlers of the click still run.
  event.Skip();
}
