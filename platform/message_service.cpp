/*
 * Routes every message box through one process-wide service: Messages returns whatever pointer
 * InstallMessageService last stored, or a function-local RecordingMessageService when that pointer
 * is null. The recorder appends each call to its log and answers from its queue of prepared
 * results, falling back to the first button of the set.
 */
#include "platform/message_service.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<MessageService*> installedService{nullptr};

MessageResult FirstButton(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
      return MessageResult::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      return MessageResult::Yes;
  }
  // Reached only for a value outside the four named button sets.
  return MessageResult::Ok;
}

}  // namespace

MessageService& Messages() {
  if (MessageService* service = installedService.load()) {
    return *service;
  }
  static RecordingMessageService defaultService;
  return defaultService;
}

void InstallMessageService(MessageService* service) {
  installedService.store(service);
}

MessageResult RecordingMessageService::Show(std::string_view caption, std::string_view text,
                                            MessageIcon icon, MessageButtons buttons) {
  shown.push_back(Shown{std::string(caption), std::string(text), icon, buttons});
  if (!answers.empty()) {
    const MessageResult answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return FirstButton(buttons);
}

}  // namespace platform
