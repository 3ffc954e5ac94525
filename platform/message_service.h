#pragma once
// Message boxes go through one service that tests replace by a recorder.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

class MessageService {
 public:
  virtual ~MessageService() = default;
  // Caption and text are cp932; "\r\n" in the text is a line break.
  virtual MessageResult Show(std::string_view caption, std::string_view text, MessageIcon icon,
                             MessageButtons buttons) = 0;
};

// The service in use; without one installed, messages are recorded and answered with the
// first button of their set.
MessageService& Messages();
void InstallMessageService(MessageService* service);  // nullptr restores the default

// Records every message; answers from a queue, else with the first button of the set.
class RecordingMessageService : public MessageService {
 public:
  struct Shown {
    std::string caption;
    std::string text;
    MessageIcon icon;
    MessageButtons buttons;
  };
  MessageResult Show(std::string_view caption, std::string_view text, MessageIcon icon,
                     MessageButtons buttons) override;

  std::vector<Shown> shown;
  std::deque<MessageResult> answers;
};

}  // namespace platform
