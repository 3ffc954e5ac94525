#pragma once
// The edit field of every entry that takes only certain single-byte characters (reference
// numbers, postal codes, counts, codes, page numbers). Whatever is typed, pasted or put in by
// its dialog, the field holds only texts of allowed characters: a refused change gives way to
// the last accepted text. Fields of single-byte characters need no input method composition;
// what it would commit is refused like any other double-byte text.
#include <string_view>

#include <wx/textctrl.h>

#include "shell/controls/InputLimit.h"

class CEditInputLimit : public wxTextCtrl {
 public:
  CEditInputLimit(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                  long style = 0);

  // Replaces the allowed set (cp932 single-byte characters); without one, every non-empty
  // text is refused.
  void SetAllowedChars(std::string_view allowed);
  // The most characters the user can type or paste (0: no limit); a longer text is refused
  // like one with a character outside the set. A text the dialog puts in is not cut. The
  // toolkit's own limit is left unset: it refuses a whole paste after the selection the paste
  // replaces is gone, which left the field empty.
  void SetMaxLength(unsigned long length) override;

 protected:
  // SetValue and ChangeValue: the dialog puts a text in.
  void DoSetValue(const wxString& value, int flags) override;

 private:
  void OnChange(wxCommandEvent& event);

  InputLimit m_limit;
  bool m_bSetByDialog = false;
};
