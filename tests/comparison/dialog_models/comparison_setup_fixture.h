#pragma once
// Fixtures of the comparison set-up tests: the message recorder, and pages as the set-ups list
// them.
#include <string>
#include <vector>

#include "comparison/dialog_models/HikakuSetupPage.h"
#include "platform/message_service.h"

namespace comparison_test {

// Installs a message recorder for the life of the object.
class RecordedMessages {
 public:
  RecordedMessages() { platform::InstallMessageService(&m_service); }
  ~RecordedMessages() { platform::InstallMessageService(nullptr); }
  RecordedMessages(const RecordedMessages&) = delete;
  RecordedMessages& operator=(const RecordedMessages&) = delete;

  std::vector<platform::RecordingMessageService::Shown>& Shown() { return m_service.shown; }
  void Answer(platform::MessageResult answer) { m_service.answers.push_back(answer); }

 private:
  platform::RecordingMessageService m_service;
};

// Pages named "A", "B", ... without stores, their compare flags from `flags`.
inline std::vector<HikakuSetupPage> NamedPages(const std::vector<int>& flags) {
  std::vector<HikakuSetupPage> pages;
  for (std::size_t page = 0; page < flags.size(); ++page) {
    pages.push_back({std::string(1, static_cast<char>('A' + page)), nullptr, flags[page]});
  }
  return pages;
}

}  // namespace comparison_test
