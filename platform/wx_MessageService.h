#pragma once
// Message boxes of the running program: modal wx message dialogs over the window that opened
// them, which gets the focus and the top back when the box closes.
#include <string>
#include <string_view>

#include "platform/message_service.h"

namespace platform {

class ActivationHistory;

class WxMessageService : public MessageService {
 public:
  // `history`, which the application keeps, tells the window a box belongs to.
  explicit WxMessageService(const ActivationHistory& history);
  WxMessageService(const WxMessageService&) = delete;
  WxMessageService& operator=(const WxMessageService&) = delete;

  MessageResult Show(std::string_view caption, std::string_view text, MessageIcon icon,
                     MessageButtons buttons) override;

  // The wx style flags for an icon and a button set.
  static long StyleOf(MessageIcon icon, MessageButtons buttons);
  // The answer for the id a dialog closed with; closing a Yes/No box without a button
  // counts as No, an OK box always answers OK.
  static MessageResult ResultOf(int id, MessageButtons buttons);
  // The program writes line breaks as "\r\n"; the dialog wants "\n".
  static std::string WithPlainLineBreaks(std::string_view text);

 private:
  const ActivationHistory& m_history;
};

}  // namespace platform
