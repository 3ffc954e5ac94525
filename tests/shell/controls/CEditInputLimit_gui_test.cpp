// The filtered edit field as the user types and pastes into it.
#include <gtest/gtest.h>

#include <string>

#include <wx/frame.h>

#include "../gui_test_environment.h"
#include "platform/wx_text.h"
#include "shell/controls/CEditInputLimit.h"

TEST(CEditInputLimitTest, RefusedTextGivesWayToTheLastAcceptedOne) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "edit");
  const struct {
    const char* name;
    const char* allowed;  // nullptr: never set
    std::string first;    // typed first
    std::string second;   // then the whole text becomes this
    std::string kept;
    unsigned long maxLength = 0;
  } cases[] = {
      {"a letter in a count", "012134546789", "12", "12a", "12"},
      {"a paste holding a letter", "0123456789", "7", "70x00", "7"},
      {"a double-byte digit", "012134546789", "3", "3\xEF\xBC\x91", "3"},
      {"a character without a cp932 form", "012134546789", "3", "3\xF0\x9F\x98\x80", "3"},
      {"allowed characters", "012134546789-empEMP, ", "13", "13e-001, 2P", "13e-001, 2P"},
      {"emptied", "0123456789", "5", "", ""},
      {"no set", nullptr, "1", "12", ""},
      // The dialog's own texts; what the user types or pastes past the length is refused
      // (the windows' real-input tests paste one).
      {"a count past the length", "0123456789", "462", "1500", "1500", 3},
      {"letters past the length", "0123456789", "462", "15a00", "462", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* edit = new CEditInputLimit(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    if (c.allowed != nullptr) edit->SetAllowedChars(c.allowed);
    edit->SetMaxLength(c.maxLength);
    // The texts are UTF-8 (escapes and ASCII), as the desktop delivers them.
    edit->SetValue(wxString::FromUTF8(c.first));
    edit->SetValue(wxString::FromUTF8(c.second));
    EXPECT_EQ(edit->GetValue().utf8_string(), c.kept);
    // A text put in without a change event is the one a refused change gives way to.
    edit->ChangeValue(wxString::FromUTF8(c.first));
    edit->SetValue(wxString::FromUTF8(c.first + "x"));
    EXPECT_EQ(edit->GetValue().utf8_string(), c.allowed != nullptr ? c.first : "") << "after ChangeValue";
    edit->Destroy();
  }
  frame->Destroy();
}
