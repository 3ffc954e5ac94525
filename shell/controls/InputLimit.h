#pragma once
// The rule of a filtered edit field (CEditInputLimit), toolkit-free: a text is accepted when
// each of its bytes is one of the allowed single-byte characters; a refused text gives way to
// the last accepted one. Double-byte characters are never accepted, since none of the sets
// holds their bytes.
#include <string>
#include <string_view>

class InputLimit {
 public:
  // Replaces the allowed set; order and repetition do not matter.
  void SetAllowedChars(std::string_view allowed) { m_strAllowed = allowed; }
  // The text the field holds after it was changed to `text`.
  const std::string& Filter(std::string_view text);
  const std::string& Accepted() const { return m_strAccepted; }

 private:
  std::string m_strAccepted;
  std::string m_strAllowed;
};
