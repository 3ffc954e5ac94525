#pragma once
// The rule of a filtered edit field (CEditInputLimit), toolkit-free: a text is accepted when
// each of its bytes is one of the allowed single-byte characters and it is no longer than the
// field's length; a refused text gives way to the last accepted one. Double-byte characters
// are never accepted, since none of the sets holds their bytes.
#include <cstddef>
#include <string>
#include <string_view>

class InputLimit {
 public:
  // Replaces the allowed set; order and repetition do not matter.
  void SetAllowedChars(std::string_view allowed) { m_strAllowed = allowed; }
  // The most characters the field holds; 0: no limit.
  void SetMaxLength(std::size_t length) { m_nMaxLength = length; }
  // The text the field holds after the user changed it to `text`.
  const std::string& Filter(std::string_view text);
  // The text the field holds after its dialog put `text` in: the characters are checked, the
  // length is not (the desktop's limit held for typing alone, so a count of 1500 shows whole).
  const std::string& FilterSetByDialog(std::string_view text);
  const std::string& Accepted() const { return m_strAccepted; }

 private:
  std::string m_strAccepted;
  std::string m_strAllowed;
  std::size_t m_nMaxLength = 0;
};
