#pragma once
// A top-level window standing in for the main frame: it records the window messages that
// reach it, in order, and answers each with 1.
#include <cstdint>
#include <vector>

#include <wx/frame.h>

#include "shell/app/WindowMessageEvent.h"

struct RecordedMessage {
  int message;
  std::intptr_t wParam;
  std::intptr_t lParam;
  bool operator==(const RecordedMessage&) const = default;
};

class MessageRecordingFrame : public wxFrame {
 public:
  explicit MessageRecordingFrame(const wxSize& size = wxSize(1000, 700))
      : wxFrame(nullptr, wxID_ANY, "main window", wxDefaultPosition, size) {
    Bind(EVT_WINDOW_MESSAGE, [this](WindowMessageEvent& event) {
      messages.push_back({event.GetMessage(), event.GetWParam(), event.GetLParam()});
      event.SetResult(1);
    });
  }

  // The recorded messages of kind `message`.
  std::vector<RecordedMessage> Of(int message) const {
    std::vector<RecordedMessage> found;
    for (const RecordedMessage& recorded : messages) {
      if (recorded.message == message) found.push_back(recorded);
    }
    return found;
  }

  std::vector<RecordedMessage> messages;
};
