#pragma once
// Edit fields that take only single-byte characters (codes, numbers, postal codes) switch the
// input method off, so typing never starts a Japanese composition there.
class wxTextCtrl;

namespace platform {

// Gives the field the plain input context, which composes no double-byte text.
void DisableInputMethod(wxTextCtrl& field);

}  // namespace platform
