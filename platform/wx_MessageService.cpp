#include "platform/wx_MessageService.h"

#include <wx/msgdlg.h>
// After wx/msgdlg.h, which declares what the generic dialog needs.
#include <wx/generic/msgdlgg.h>

#include "platform/wx_activation_history.h"
#include "platform/wx_text.h"

namespace platform {

WxMessageService::WxMessageService(const ActivationHistory& history) : m_history(history) {}

long WxMessageService::StyleOf(MessageIcon icon, MessageButtons buttons) {
  long style = 0;
  switch (buttons) {
    case MessageButtons::Ok:
      style = wxOK;
      break;
    case MessageButtons::OkCancel:
      style = wxOK | wxCANCEL;
      break;
    case MessageButtons::YesNo:
      style = wxYES_NO;
      break;
    case MessageButtons::YesNoCancel:
      style = wxYES_NO | wxCANCEL;
      break;
  }
  switch (icon) {
    case MessageIcon::None:
      // No icon flag at all: the generic box takes wxICON_NONE for an icon it cannot find,
      // stops on a failed check of the toolkit first, then shows the error icon.
      return style;
    case MessageIcon::Information:
      return style | wxICON_INFORMATION;
    case MessageIcon::Warning:
      return style | wxICON_WARNING;
    case MessageIcon::Error:
      return style | wxICON_ERROR;
    case MessageIcon::Question:
      return style | wxICON_QUESTION;
  }
  return style;
}

MessageResult WxMessageService::ResultOf(int id, MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return MessageResult::Ok;
    case MessageButtons::OkCancel:
      return id == wxID_OK ? MessageResult::Ok : MessageResult::Cancel;
    case MessageButtons::YesNo:
      return id == wxID_YES ? MessageResult::Yes : MessageResult::No;
    case MessageButtons::YesNoCancel:
      if (id == wxID_YES) return MessageResult::Yes;
      return id == wxID_NO ? MessageResult::No : MessageResult::Cancel;
  }
  return MessageResult::Cancel;
}

std::string WxMessageService::WithPlainLineBreaks(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t position = 0; position < text.size(); ++position) {
    // '\r' and '\n' are never trail bytes in cp932, so a byte-wise scan is safe here.
    if (text[position] == '\r' && position + 1 < text.size() && text[position + 1] == '\n') {
      continue;
    }
    plain += text[position];
  }
  return plain;
}

MessageResult WxMessageService::Show(std::string_view caption, std::string_view text,
                                     MessageIcon icon, MessageButtons buttons) {
  // The box belongs to the window the user worked in, the one activated last: it opens over
  // that window, and the window manager hands that window the focus and the top back when the
  // box closes. The toolkit's own choice, the window with the focus, is none when the box
  // follows a dialog at once: the window under the dialog has not had the focus back yet. The
  // desktop's own message dialog shows no icon; the generic one shows the theme's warning,
  // information and question icons.
  wxGenericMessageDialog dialog(m_history.Latest(), ToWx(WithPlainLineBreaks(text)), ToWx(caption),
                                StyleOf(icon, buttons));
  // The button captions of the program's Japanese message boxes.
  dialog.SetYesNoCancelLabels(ToWx("はい(&Y)"), ToWx("いいえ(&N)"), ToWx("キャンセル"));
  dialog.SetOKCancelLabels(ToWx("OK"), ToWx("キャンセル"));
  return ResultOf(dialog.ShowModal(), buttons);
}

}  // namespace platform
