#pragma once
// A static text shown as a link (blue, underlined, hand cursor); a click opens its document of
// the "csvfiles" folder beside the program. A missing document simply opens nothing.
#include <string>
#include <string_view>

#include <wx/control.h>

#include "platform/drawing.h"

class CHrefStatic : public wxControl {
 public:
  CHrefStatic() = default;
  CHrefStatic(wxWindow* parent, wxWindowID id, const wxString& label,
              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);
  bool Create(wxWindow* parent, wxWindowID id, const wxString& label,
              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  // The document (cp932 file name inside "csvfiles") that a click opens.
  void SetLinkFile(std::string_view file) { m_strLinkFile = file; }
  const std::string& GetLinkFile() const { return m_strLinkFile; }

  bool AcceptsFocus() const override { return false; }

 protected:
  wxSize DoGetBestClientSize() const override;

 private:
  // The control's font, underlined.
  platform::FontSpec LinkFont() const;
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);

  std::string m_strLinkFile = "新旧物質対照表.pdf";
};
