#include "shell/controls/InputLimit.h"

const std::string& InputLimit::Filter(std::string_view text) {
  const bool fits = m_nMaxLength == 0 || text.size() <= m_nMaxLength;
  if (fits && text.find_first_not_of(m_strAllowed) == std::string_view::npos) {
    m_strAccepted = text;
  }
  return m_strAccepted;
}
