/*
 * Filter refuses an overlong text before checking characters; a refused text leaves m_strAccepted
 * unchanged, and that text is returned.
 */
#include "shell/controls/InputLimit.h"

const std::string& InputLimit::Filter(std::string_view text) {
  if (m_nMaxLength != 0 && text.size() > m_nMaxLength) return m_strAccepted;
  return FilterSetByDialog(text);
}

const std::string& InputLimit::FilterSetByDialog(std::string_view text) {
  if (text.find_first_not_of(m_strAllowed) == std::string_view::npos) m_strAccepted = text;
  return m_strAccepted;
}
