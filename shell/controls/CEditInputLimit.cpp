#include "shell/controls/CEditInputLimit.h"

#include <algorithm>
#include <string>

#include "platform/wx_input_method.h"
#include "platform/wx_text.h"

CEditInputLimit::CEditInputLimit(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                 const wxSize& size, long style)
    : wxTextCtrl(parent, id, wxEmptyString, position, size, style) {
  // The field takes single-byte characters only: no Japanese composition starts here.
  platform::DisableInputMethod(*this);
  Bind(wxEVT_TEXT, &CEditInputLimit::OnChange, this);
}

void CEditInputLimit::SetAllowedChars(std::string_view allowed) {
  m_limit.SetAllowedChars(allowed);
}

void CEditInputLimit::SetMaxLength(unsigned long length) { m_limit.SetMaxLength(length); }

void CEditInputLimit::DoSetValue(const wxString& value, int flags) {
  m_bSetByDialog = true;
  wxTextCtrl::DoSetValue(value, flags);
  m_bSetByDialog = false;
  // ChangeValue sends no change: the filter learns the text here.
  if ((flags & SetValue_SendEvent) == 0) m_limit.FilterSetByDialog(platform::FromWx(GetValue()));
}

void CEditInputLimit::OnChange(wxCommandEvent& event) {
  const wxString text = GetValue();
  const std::string cp932 = platform::FromWx(text);
  // A character without a cp932 form would vanish in the conversion: it is refused as well.
  const bool convertible = platform::ToWx(cp932) == text;
  const std::string& kept = !convertible    ? m_limit.Accepted()
                            : m_bSetByDialog ? m_limit.FilterSetByDialog(cp932)
                                             : m_limit.Filter(cp932);
  if (!convertible || kept != cp932) {
    const wxString restored = platform::ToWx(kept);
    const long removed = static_cast<long>(text.length()) - static_cast<long>(restored.length());
    const long caret = GetInsertionPoint() - removed;
    ChangeValue(restored);
    SetInsertionPoint(std::clamp(caret, 0L, static_cast<long>(restored.length())));
  }
  event.Skip();
}
